/*
 * Keeps the player's cats in the profile record and draws new ones for the gacha. Cats met through
 * play go into two lists without duplicates, while collectable cats live in catIDs, where slot n
 * holds n once owned and 0 before. The draw and the check before it share one filter: unowned and
 * not an achievement cat. Drawing changes nothing, so the caller records the result with
 * AddCatIDs.
 */
#include "game/profile/ProfileCats.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

namespace {

// The repository's rows the profile reads.
const DataCatRow* CatRow(int id) {
    return GameData::Instance()->dataCat.FindID(id);
}

int CatBaseHeart(int id) {
    const auto* row = CatRow(id);
    if (!row) {
        // A missing row is logged and the cat is still added, with a base heart of 0.
        Log::Error("Can't Find " + std::to_string(id));
        return 0;
    }
    return row->BaseHeart();
}

// An achievement cat opens through its achievement, never through the gacha.
bool IsArchiveCat(int n) {
    // Collectable cat n has its row at 90000 + n, so cat 7 is row 90007. A number without a row
    // counts as a gacha cat.
    const auto* row = CatRow(90000 + n);
    return row && row->LikeFntType() != 0;
}

}  // namespace

void ProfileCats::AddPotentialNewCat(int ID) {
    // A cat already listed keeps its entry, and nothing is saved.
    for (const auto& c : record_.baseCatInfos)
        if (c.id == ID) return;
    Log::Info("ID  :  " + std::to_string(ID));
    AddbaseCatInfo(CatInfo(ID, CatBaseHeart(ID)));
}

void ProfileCats::AddFurnitureNewCat(int ID, bool /*isNew*/) {
    for (const auto& c : record_.fntCatInfos)
        if (c.id == ID) return;
    Log::Info("ID  :  " + std::to_string(ID));
    AddFntCatInfo(CatInfo(ID, CatBaseHeart(ID)));
}

void ProfileCats::AddbaseCatInfo(const CatInfo& catInfo) {
    record_.baseCatInfos.push_back(catInfo);
    owner_.SaveUserInfo();
}

void ProfileCats::AddFntCatInfo(const CatInfo& catInfo) {
    record_.fntCatInfos.push_back(catInfo);
    owner_.SaveUserInfo();
}

void ProfileCats::AddRegisterCatID(int id) {
    record_.registerCatIDs.push_back(id);
    owner_.SaveUserInfo();
}

void ProfileCats::AddRegisteritemID(int id) {
    record_.registerItemIDs.push_back(id);
    owner_.SaveUserInfo();
}

void ProfileCats::SetCatLineList(const std::vector<int>& catList) {
    record_.catLineIDList = catList;
    Log::Info(std::to_string(catList.size()));
    for (size_t i = 0; i < catList.size(); ++i) Log::Info("Cat ID : " + std::to_string(i));
    owner_.SaveUserInfo();
}

void ProfileCats::AddCatLineAmount() {
    ++record_.catLineAmount;
    owner_.SaveUserInfo();
}

void ProfileCats::AddCatIDs(int catID) {
    // Slot 0 is refused here because SetFirstCat owns it.
    if (catID <= 0 || catID >= static_cast<int>(record_.catIDs.size())) {
        Log::Error("Can't Find " + std::to_string(catID));
        return;
    }
    record_.catIDs[static_cast<size_t>(catID)] = catID;
    owner_.SaveUserInfo();
}

void ProfileCats::SetFirstCat(int catID) {
    record_.catIDs[0] = catID;
    owner_.SaveUserInfo();
}

bool ProfileCats::isBuyCat(int posID) const {
    return posID >= 0 && posID < static_cast<int>(record_.catIDs.size()) &&
           record_.catIDs[static_cast<size_t>(posID)] != 0;
}

int ProfileCats::GetCatCount() const {
    // Starts after slot 0, so the first cat is not counted.
    return static_cast<int>(
        std::count_if(record_.catIDs.begin() + 1, record_.catIDs.end(), [](int id) { return id != 0; }));
}

bool ProfileCats::IsCanBuyCount() const {
    // Uses the same test as RandomCatID, so true means that draw has a candidate.
    for (int n = 1; n < StaticData::catMaxCount; ++n)
        if (record_.catIDs[static_cast<size_t>(n)] == 0 && !IsArchiveCat(n)) return true;
    return false;
}

int ProfileCats::RandomCatID() const {
    std::vector<int> candidates;
    for (int n = 1; n < StaticData::catMaxCount; ++n)
        if (record_.catIDs[static_cast<size_t>(n)] == 0 && !IsArchiveCat(n)) candidates.push_back(n);
    if (candidates.empty()) {
        Log::Error("No Cat To Draw");
        return 0;
    }
    // The first draws come from the lowest numbers, so a new player meets the common cats first.
    static constexpr size_t kWindow[] = {4, 8, 11, 14};
    size_t allowed = candidates.size();
    // The window counts candidates, not cat numbers. With gachaCount 1 it is 8: if cats 1 and 2
    // are owned and 3 to 10 are candidates, the draw is among 3 to 10. From the fifth draw on,
    // every candidate is allowed.
    if (record_.gachaCount >= 0 && record_.gachaCount < 4)
        allowed = std::min(allowed, kWindow[record_.gachaCount]);
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed)))];
}

void ProfileCats::AddNoticeCat(int noticeCatID) {
    record_.noticeArchiveCatList.push_back(noticeCatID);
    owner_.SaveUserInfo();
}
