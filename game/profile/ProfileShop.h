#pragma once
#include <optional>

class UserInfo;
class UserInfoManager;

// The shop parts' rotating lists and their refresh times. The profile manager owns it over its
// record and forwards its operations; changes save through the manager, so they join its edits.
class ProfileShop {
public:
    ProfileShop(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    void ChecklastProdTime(int No);
    // Seconds until part 0 to 5 gets its next list (0 when due); nothing for another part or an
    // unreadable time.
    std::optional<double> SecondsToRefresh(int part) const;
    void ResetProductIsBoll(int shopListArr);
    void ShopListIsOpen(int shopPanAddress);
    // The bought marks of the parts' current lists, six slots a part in ShopProdIsBuy.
    bool IsShopProdSold(int part, int slot) const;
    void SoldShopProd(int part, int slot);

    static constexpr int kSlotsPerPart = 6;

private:
    bool ShopPartValid(int part) const;
    // Index of a part's slot in ShopProdIsBuy; -1 when either is out of range.
    int SoldIndex(int part, int slot) const;

    UserInfoManager& owner_;
    UserInfo& record_;
};
