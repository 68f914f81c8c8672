/*
 * Rotates the shop's six parts through their lists and keeps the marks of what was bought from the
 * current ones. Each part has a stored refresh time; once that is two days old, the check moves
 * the part to its next list, closes it and clears its six bought marks. The state lives in the
 * profile record, and changes go to the file through the manager's save.
 */
#include "game/profile/ProfileShop.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/GameData/GameData.h"
#include "game/profile/DateTime.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

namespace {

std::optional<int> NextShopList(int part, int index) {
    return GameData::Instance()->shopInfo.GetArrAddressValue(part, index);
}

// A part's lists stay for two whole days from its last refresh.
constexpr double kRefreshSeconds = 2 * 24 * 3600.0;

// Points at a text member of the record, so one table serves all parts; a row's position is the
// part number.
struct Part {
    std::string UserInfo::*time;
    int hour;
};
const Part kParts[] = {
    {&UserInfo::lastBellProd, 9}, {&UserInfo::lastCatnipProd, 9}, {&UserInfo::lastCatJellyProd, 9},
    {&UserInfo::lastItemProd, 9}, {&UserInfo::lastFntProd, 5},    {&UserInfo::lastSpeacialProd, 1},
};

}  // namespace

bool ProfileShop::ShopPartValid(int part) const {
    return part >= 0 && part < static_cast<int>(record_.ShopPartNum.size());
}

void ProfileShop::ChecklastProdTime(int No) {
    if (No < 0 || No > 5 || !ShopPartValid(No)) return;
    const Part& part = kParts[No];
    const DateTime now = DateTime::Now();
    const auto last = DateTime::Parse(record_.*part.time);
    // An unreadable time counts as due, so the part gets a fresh stamp. A stamp of 09:00 on the
    // 1st holds until 09:00 on the 3rd.
    if (last && DateTime::SecondsBetween(*last, now) < kRefreshSeconds) return;

    // ResetProductIsBoll saves too; the open edit joins both saves.
    ProfileEdit edit(&owner_);
    record_.*part.time = now.AtHour(part.hour).ToString();
    int& index = record_.ShopPartNum[static_cast<size_t>(No)];
    // With no next list the number stays, yet the timer restarts and the marks are cleared.
    if (auto next = NextShopList(No, index)) index = *next;
    ResetProductIsBoll(No);
    owner_.SaveUserInfo();
}

std::optional<double> ProfileShop::SecondsToRefresh(int part) const {
    if (part < 0 || part > 5) return std::nullopt;
    const auto last = DateTime::Parse(record_.*kParts[part].time);
    if (!last) return std::nullopt;
    // 47 hours after the stamp gives 3600; 50 hours gives 0, not a negative wait.
    return std::max(0.0, kRefreshSeconds - DateTime::SecondsBetween(*last, DateTime::Now()));
}

void ProfileShop::ResetProductIsBoll(int shopListArr) {
    if (ShopPartValid(shopListArr)) {
        record_.ShopPartIsOpen[static_cast<size_t>(shopListArr)] = false;
        // A new list: every offer of the part can be bought again.
        for (int slot = 0; slot < kSlotsPerPart; ++slot) {
            const auto i = static_cast<size_t>(SoldIndex(shopListArr, slot));
            // The list starts empty and grows with sales, so a slot past its end is simply unsold.
            if (i < record_.ShopProdIsBuy.size()) record_.ShopProdIsBuy[i] = false;
        }
    }
    owner_.SaveUserInfo();
}

int ProfileShop::SoldIndex(int part, int slot) const {
    if (!ShopPartValid(part) || slot < 0 || slot >= kSlotsPerPart) return -1;
    // Part 2, slot 3 gives 2 * 6 + 3 = 15.
    return part * kSlotsPerPart + slot;
}

bool ProfileShop::IsShopProdSold(int part, int slot) const {
    const int i = SoldIndex(part, slot);
    return i >= 0 && static_cast<size_t>(i) < record_.ShopProdIsBuy.size() &&
           record_.ShopProdIsBuy[static_cast<size_t>(i)];
}

void ProfileShop::SoldShopProd(int part, int slot) {
    const int i = SoldIndex(part, slot);
    if (i < 0) return;
    auto& marks = record_.ShopProdIsBuy;
    // Selling index 15 from an empty list grows it to 16 marks, the new ones false.
    if (marks.size() <= static_cast<size_t>(i)) marks.resize(static_cast<size_t>(i) + 1, false);
    marks[static_cast<size_t>(i)] = true;
    owner_.SaveUserInfo();
}

void ProfileShop::ShopListIsOpen(int shopPanAddress) {
    Log::Info(std::to_string(shopPanAddress));
    if (ShopPartValid(shopPanAddress)) record_.ShopPartIsOpen[static_cast<size_t>(shopPanAddress)] = true;
    owner_.SaveUserInfo();
}
