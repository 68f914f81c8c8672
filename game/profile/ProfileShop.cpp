#include "game/profile/ProfileShop.h"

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

}  // namespace

bool ProfileShop::ShopPartValid(int part) const {
    return part >= 0 && part < static_cast<int>(record_.ShopPartNum.size());
}

void ProfileShop::ChecklastProdTime(int No) {
    struct Part {
        std::string UserInfo::*time;
        int hour;
    };
    static const Part kParts[] = {
        {&UserInfo::lastBellProd, 9}, {&UserInfo::lastCatnipProd, 9}, {&UserInfo::lastCatJellyProd, 9},
        {&UserInfo::lastItemProd, 9}, {&UserInfo::lastFntProd, 5},    {&UserInfo::lastSpeacialProd, 1},
    };
    if (No < 0 || No > 5 || !ShopPartValid(No)) return;
    const Part& part = kParts[No];
    const DateTime now = DateTime::Now();
    const auto last = DateTime::Parse(record_.*part.time);
    if (last && DateTime::SecondsBetween(*last, now) < 2 * 24 * 3600.0) return;

    ProfileEdit edit(&owner_);
    record_.*part.time = now.AtHour(part.hour).ToString();
    int& index = record_.ShopPartNum[static_cast<size_t>(No)];
    if (auto next = NextShopList(No, index)) index = *next;
    ResetProductIsBoll(No);
    owner_.SaveUserInfo();
}

void ProfileShop::ResetProductIsBoll(int shopListArr) {
    if (ShopPartValid(shopListArr)) record_.ShopPartIsOpen[static_cast<size_t>(shopListArr)] = false;
    owner_.SaveUserInfo();
}

void ProfileShop::ShopListIsOpen(int shopPanAddress) {
    Log::Info(std::to_string(shopPanAddress));
    if (ShopPartValid(shopPanAddress)) record_.ShopPartIsOpen[static_cast<size_t>(shopPanAddress)] = true;
    owner_.SaveUserInfo();
}
