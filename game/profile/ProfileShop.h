#pragma once

class UserInfo;
class UserInfoManager;

// The shop parts' rotating lists and their refresh times. The profile manager owns it over its
// record and forwards its operations; changes save through the manager, so they join its edits.
class ProfileShop {
public:
    ProfileShop(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    void ChecklastProdTime(int No);
    void ResetProductIsBoll(int shopListArr);
    void ShopListIsOpen(int shopPanAddress);

private:
    bool ShopPartValid(int part) const;

    UserInfoManager& owner_;
    UserInfo& record_;
};
