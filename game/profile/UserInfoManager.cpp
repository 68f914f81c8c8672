#include "game/profile/UserInfoManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/GameTimer.h"
#include "game/profile/DataManager.h"
#include "game/profile/DateTime.h"
#include "game/profile/EventManager.h"

REGISTER_COMPONENT(UserInfoManager, "UserInfoManager")

using engine::Log;

namespace {

// The refill timer reaches the profile through this binding (it sits in a module below this one).
[[maybe_unused]] const bool kTimerBound = [] {
    GameTimer::BindAccount({
        [] { return UserInfoManager::Instance()->isMaxCatJelly(); },
        [] { UserInfoManager::Instance()->EarnReward(RewardType::CatJelly, 1, 0); },
        [] { UserInfoManager::Instance()->SaveTime(); },
    });
    return true;
}();

// The repository reads the lobby layout and the language from here, through the same kind of binding.
[[maybe_unused]] const bool kRepositoryBound = [] {
    GameData::BindProfile({
        [] { return &UserInfoManager::Instance()->userInfo(); },
        [] { return UserInfoManager::Instance()->nationCode(); },
    });
    return true;
}();

// Quitting stores the clock and the record, as going to the background does.
bool& QuitNotified() {
    static bool notified = false;
    return notified;
}
[[maybe_unused]] const bool kQuitHooked = [] {
    engine::World::AddResetHook([] { QuitNotified() = false; });
    engine::FrameLoop::AddHook(engine::FramePhase::EndOfFrame, [] {
        if (!engine::Platform::quitRequested() || QuitNotified()) return;
        QuitNotified() = true;
        if (auto* manager = engine::FindObjectOfType<UserInfoManager>()) manager->OnApplicationQuit();
    });
    return true;
}();

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The repository's rows the profile reads.
const DataCatRow* CatRow(int id) {
    return GameData::Instance()->dataCat.FindID(id);
}

const DataFurnitureRow* FurnitureRow(int id) {
    return GameData::Instance()->dataFurniture.FindID(id);
}

std::optional<int> NextShopList(int part, int index) {
    return GameData::Instance()->shopInfo.GetArrAddressValue(part, index);
}

int CatBaseHeart(int id) {
    const auto* row = CatRow(id);
    if (!row) {
        Log::Error("Can't Find " + std::to_string(id));
        return 0;
    }
    return row->BaseHeart();
}

// An achievement cat opens through its achievement, never through the gacha.
bool IsArchiveCat(int n) {
    const auto* row = CatRow(90000 + n);
    return row && row->LikeFntType() != 0;
}

int StageSlot(int stageNo) {
    return stageNo % StaticData::stageOffSet;
}

bool SlotRecorded(int slot) {
    return slot >= 0 && slot < StaticData::stageMaxCount;
}

FurnitureInfo* FindByInstID(std::vector<FurnitureInfo>& list, int instID) {
    for (auto& f : list)
        if (f.instID == instID) return &f;
    return nullptr;
}

}  // namespace

// ---- start-up, file, daily check, clock ----

void UserInfoManager::Init() {
    dataPathString_ = engine::Platform::dataPath();
    MonoSingleton::Init();
    engine::DontDestroyOnLoad(gameObject());

    userInfo_ = UserInfo();
    Log::Info(userInfo_.ToJson());

    const std::string path = SaveFilePath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

    bool fresh = !std::filesystem::exists(path, ec);
    if (!fresh) {
        if (LoadUserInfo()) {
            UpdateLastAccessDate();
        } else {
            // Never overwrite what may still be recovered: keep it beside the new record.
            const std::string aside = DataManager::MoveAside(path);
            Log::Error("UserData.json can't be read" +
                       (aside.empty() ? std::string() : ", moved to " + aside) + "; starting a new profile");
            userInfo_ = UserInfo();
            fresh = true;
        }
    }
    if (fresh) {
        AddSector(1);
        AddPotentialNewCat(1);
    }
    nationCode_ = engine::Platform::systemLanguage();
}

std::string UserInfoManager::SaveFilePath() const {
    const std::string& folder = dataPathString_.empty() ? engine::Platform::dataPath() : dataPathString_;
    return folder + StaticData::Path_UserData;
}

bool UserInfoManager::LoadUserInfo() {
    const std::string path = SaveFilePath();
    const auto text = DataManager::LoadJsonData(path);
    if (!text) return false;
    UserInfo loaded = userInfo_;
    std::vector<std::string> repaired;
    if (!loaded.FromJson(*text, &repaired)) return false;
    if (!repaired.empty()) {
        // The mended record replaces the file at the next save: keep the file as it was.
        const std::string aside = DataManager::CopyAside(path);
        std::string members;
        for (const auto& name : repaired) members += (members.empty() ? "" : ", ") + name;
        Log::Error("UserData.json repaired : " + members +
                   (aside.empty() ? "; the file as it was could not be kept"
                                  : "; the file as it was kept as " + aside));
    }
    userInfo_ = std::move(loaded);
    return true;
}

void UserInfoManager::SaveUserInfo() {
    const std::string path = SaveFilePath();
    const std::string text = userInfo_.ToJson();
    if (DataManager::SaveJsonData(text, path)) return;
    // The folder may have gone since start-up (a data reset removes files under it).
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    DataManager::SaveJsonData(text, path);
}

void UserInfoManager::UpdateLastAccessDate() {
    const DateTime now = DateTime::Now();
    const auto last = DateTime::Parse(userInfo_.lastAccessDate);
    // Whole calendar days, so the 1st after the 31st and the same day a month later both count.
    const long long days = last ? now.DayNumber() - last->DayNumber() : 0;
    userInfo_.timeIntervalDay = static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
    userInfo_.lastAccessDate = now.ToString();
    if (userInfo_.timeIntervalDay > 0)
        GetReadyNewDay();
    else
        SaveUserInfo();
}

void UserInfoManager::GetReadyNewDay() {
    userInfo_.todayScores.clear();
    userInfo_.todayHighScore = 0;
    userInfo_.todayHighScoreCount = 0;
    userInfo_.todayGameCount = 0;
    userInfo_.latelyHighScore = 0;
    userInfo_.todayGrandSlamCount = 0;
    userInfo_.isSeenTodayAD50 = false;
    SaveUserInfo();
}

void UserInfoManager::SaveTime() {
    userInfo_.restSec = GameTimer::Instance()->curTime;
    userInfo_.savedTime = DateTime::Now().ToString();
}

void UserInfoManager::LoadTime() {
    const DateTime now = DateTime::Now();
    const auto saved = DateTime::Parse(userInfo_.savedTime);
    const double elapsed = saved ? DateTime::SecondsBetween(*saved, now) : 0.0;
    if (elapsed < 0) ++userInfo_.cheatingNO;  // the device clock was set back

    const double period = StaticData::SecondCatJellyAdd;
    const double whole = std::trunc(elapsed / period);
    if (whole > 0) AddCatJelly(static_cast<int>(std::min<double>(whole, StaticData::MaxCatJelly)));
    const double rest = std::fmod(elapsed, period);  // keeps the sign of elapsed

    if (userInfo_.catJelly < StaticData::MaxCatJelly) {
        userInfo_.restSec += static_cast<float>(std::trunc(rest));
        GameTimer::Instance()->SetBaseTime(userInfo_.restSec);
        userInfo_.restSec = 0;
        userInfo_.savedTime = now.ToString();
    } else {
        userInfo_.restSec = 0;
    }
}

// ---- settings and application state ----

void UserInfoManager::SetSound(bool sound) {
    userInfo_.soundOnOff = sound;
    SaveUserInfo();
}

void UserInfoManager::SetMusic(bool music) {
    userInfo_.musicOnOff = music;
    SaveUserInfo();
}

void UserInfoManager::SetSoundMusic(bool sound, bool music) {
    SetSound(sound);
    SetMusic(music);
}

void UserInfoManager::SetControlPad(bool isControl) {
    userInfo_.isControlPad = isControl;
    SaveUserInfo();
}

void UserInfoManager::SetControlPadPositionNo(int posNo) {
    userInfo_.padPositionNo = posNo;
    SaveUserInfo();
}

void UserInfoManager::Start() {
    OnApplicationPause(false);
}

void UserInfoManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveTime();
        SaveUserInfo();
    } else {
        LoadTime();
        EventManager::Instance()->UpdateUpPanel();
    }
}

void UserInfoManager::OnApplicationQuit() {
    SaveTime();
    SaveUserInfo();
}

// ---- currencies ----

std::optional<bool> UserInfoManager::CheckCost(CostType costType, int cost) const {
    switch (costType) {
        case CostType::CatJelly:
            return userInfo_.catJelly >= cost;
        case CostType::Catnip:
            return userInfo_.catnip >= cost;
        case CostType::Bell:
            return userInfo_.bell >= cost;
        default:
            return std::nullopt;
    }
}

void UserInfoManager::SpendCost(CostType costType, int cost) {
    auto spend = [cost](int& balance, const char* lack) {
        if (balance < cost)
            Log::Info(lack);
        else
            balance -= cost;
    };
    switch (costType) {
        case CostType::CatJelly:
            spend(userInfo_.catJelly, "Something Wrong : Spend CatJelly");
            break;
        case CostType::Catnip:
            spend(userInfo_.catnip, "Something Wrong : Spend Catnip");
            break;
        case CostType::Bell:
            spend(userInfo_.bell, "Something Wrong : Spend Bell");
            break;
        default:
            Log::Error("Unknown Cost Type");
    }
    SaveUserInfo();
}

void UserInfoManager::EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2) {
    switch (rewardType) {
        case RewardType::CatJelly:
            AddCatJelly(rewardValue1);
            break;
        case RewardType::Catnip:
            userInfo_.catnip += rewardValue1;
            break;
        case RewardType::Bell:
            userInfo_.bell += rewardValue1;
            break;
        case RewardType::Item:
            AddItem(rewardValue1, rewardValue2);
            break;
        default:
            Log::Info("Unknown Reward Type");
    }
    SaveUserInfo();
}

void UserInfoManager::AddCatJelly(int money) {
    const long long sum = static_cast<long long>(userInfo_.catJelly) + money;
    userInfo_.catJelly = static_cast<int>(std::min<long long>(sum, StaticData::MaxCatJelly));
}

bool UserInfoManager::isMaxCatJelly() const {
    return userInfo_.catJelly == StaticData::MaxCatJelly;
}

bool UserInfoManager::CheckCondition(ConditionType conditionType, int conditionValue) const {
    const UserInfo& u = userInfo_;
    switch (conditionType) {
        case ConditionType::BestScore:
            return u.highScore >= conditionValue;
        case ConditionType::GrandSlam:
            return GetGrandSlamCount() >= conditionValue;
        case ConditionType::HitHighCount:
            return u.hitHighDieCount >= conditionValue;
        case ConditionType::FallingCount:
            return u.fallDieCount >= conditionValue;
        case ConditionType::EdgeHitCount:
            return u.edgeDieCount >= conditionValue;
        case ConditionType::CatHitcount:
            return u.catHitDiecount >= conditionValue;
        case ConditionType::GameCount:
            return u.gameCount >= conditionValue;
        case ConditionType::ADCount:
            return u.adSeenCount >= conditionValue;
        default:
            return false;
    }
}

// ---- furniture ----

FurnitureInfo UserInfoManager::AddFieldFntInfo(int ID, int MapNum, int SectorNum) {
    FurnitureInfo piece(userInfo_.instFntID++, ID, MapNum, SectorNum);
    userInfo_.fieldFntInfos.push_back(piece);
    SaveUserInfo();
    return piece;
}

void UserInfoManager::AddInvenFntInfo(int ID) {
    const int instID = userInfo_.instFntID++;
    userInfo_.invenFntInfos.emplace_back(instID, ID, 0, 0);
    OpenFntInfo(instID);
}

void UserInfoManager::OpenFntInfo(int instID) {
    if (FurnitureInfo* piece = FindFntInfoByInstID(instID)) piece->OpenFurniture();
    SaveUserInfo();
}

void UserInfoManager::MoveToFntInven(int instID) {
    auto& field = userInfo_.fieldFntInfos;
    if (FurnitureInfo* piece = FindFntInfoInFieldByInstID(instID)) {
        FurnitureInfo moved = *piece;
        moved.mapNum = 0;
        moved.sectorNum = 0;
        field.erase(field.begin() + (piece - field.data()));
        userInfo_.invenFntInfos.push_back(moved);
    }
    SaveUserInfo();
}

void UserInfoManager::MoveToFntField(int instID) {
    auto& inven = userInfo_.invenFntInfos;
    if (FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID)) {
        FurnitureInfo moved = *piece;
        inven.erase(inven.begin() + (piece - inven.data()));
        userInfo_.fieldFntInfos.push_back(moved);
    }
    SaveUserInfo();
}

int UserInfoManager::UpgradeFntInfoInField(int instID) {
    int grade = 0;
    if (FurnitureInfo* piece = FindFntInfoInFieldByInstID(instID)) {
        piece->UpgradeFnt();
        grade = piece->grade;
    }
    SaveUserInfo();
    return grade;
}

void UserInfoManager::UpgradeFntInfoInInven(int instID) {
    if (FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID)) piece->UpgradeFnt();
    SaveUserInfo();
}

std::optional<bool> UserInfoManager::IsMaxGradeFnt(int instID) {
    FurnitureInfo* piece = FindByInstID(userInfo_.invenFntInfos, instID);
    if (!piece) piece = FindByInstID(userInfo_.fieldFntInfos, instID);
    if (!piece) {
        Log::Error("Furniture is not there");
        return std::nullopt;
    }
    const auto* row = FurnitureRow(piece->id);
    if (!row) {
        Log::Error("Can't Find " + std::to_string(piece->id));
        return std::nullopt;
    }
    return piece->grade >= row->MaxGrade();
}

void UserInfoManager::RemoveInvenFnt(int instID) {
    auto& inven = userInfo_.invenFntInfos;
    if (FurnitureInfo* piece = FindByInstID(inven, instID))
        inven.erase(inven.begin() + (piece - inven.data()));
}

FurnitureInfo* UserInfoManager::FindFntInfoInInvenByInstID(int instID) {
    FurnitureInfo* piece = FindByInstID(userInfo_.invenFntInfos, instID);
    if (!piece) Log::Error("Can't Find FntInfo In Inven");
    return piece;
}

FurnitureInfo* UserInfoManager::FindFntInfoInFieldByInstID(int instID) {
    FurnitureInfo* piece = FindByInstID(userInfo_.fieldFntInfos, instID);
    if (!piece) Log::Error("Can't Find FntInfo In Field");
    return piece;
}

FurnitureInfo* UserInfoManager::FindFntInfoByInstID(int instID) {
    if (FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID)) return piece;
    if (FurnitureInfo* piece = FindByInstID(userInfo_.fieldFntInfos, instID)) return piece;
    Log::Error("Can't Find FntInfo");
    return nullptr;
}

bool UserInfoManager::IsThereFntInfoInFieldBySector(int sectorNo) const {
    return std::any_of(userInfo_.fieldFntInfos.begin(), userInfo_.fieldFntInfos.end(),
                       [sectorNo](const FurnitureInfo& f) { return f.sectorNum == sectorNo; });
}

int UserInfoManager::GetCatAmountByFnt() const {
    int sum = 0;
    for (const auto& f : userInfo_.fieldFntInfos) sum += f.grade;
    return sum;
}

void UserInfoManager::AddNewFurnitureList(int id) {
    userInfo_.newFntLst.push_back(id);
    SaveUserInfo();
}

void UserInfoManager::AddRegisterFntID(int id) {
    userInfo_.registerFntIDs.push_back(id);
    auto& fresh = userInfo_.newFntLst;
    if (auto it = std::find(fresh.begin(), fresh.end(), id); it != fresh.end()) fresh.erase(it);
    SaveUserInfo();
}

// ---- cats ----

void UserInfoManager::AddPotentialNewCat(int ID) {
    for (const auto& c : userInfo_.baseCatInfos)
        if (c.id == ID) return;
    Log::Info("ID  :  " + std::to_string(ID));
    AddbaseCatInfo(CatInfo(ID, CatBaseHeart(ID)));
}

void UserInfoManager::AddFurnitureNewCat(int ID, bool /*isNew*/) {
    for (const auto& c : userInfo_.fntCatInfos)
        if (c.id == ID) return;
    Log::Info("ID  :  " + std::to_string(ID));
    AddFntCatInfo(CatInfo(ID, CatBaseHeart(ID)));
}

void UserInfoManager::AddbaseCatInfo(const CatInfo& catInfo) {
    userInfo_.baseCatInfos.push_back(catInfo);
    SaveUserInfo();
}

void UserInfoManager::AddFntCatInfo(const CatInfo& catInfo) {
    userInfo_.fntCatInfos.push_back(catInfo);
    SaveUserInfo();
}

void UserInfoManager::AddRegisterCatID(int id) {
    userInfo_.registerCatIDs.push_back(id);
    SaveUserInfo();
}

void UserInfoManager::AddRegisteritemID(int id) {
    userInfo_.registerItemIDs.push_back(id);
    SaveUserInfo();
}

void UserInfoManager::SetCatLineList(const std::vector<int>& catList) {
    userInfo_.catLineIDList = catList;
    Log::Info(std::to_string(catList.size()));
    for (size_t i = 0; i < catList.size(); ++i) Log::Info("Cat ID : " + std::to_string(i));
    SaveUserInfo();
}

void UserInfoManager::AddCatLineAmount() {
    ++userInfo_.catLineAmount;
    SaveUserInfo();
}

void UserInfoManager::AddCatIDs(int catID) {
    if (catID <= 0 || catID >= static_cast<int>(userInfo_.catIDs.size())) {
        Log::Error("Can't Find " + std::to_string(catID));
        return;
    }
    userInfo_.catIDs[static_cast<size_t>(catID)] = catID;
    SaveUserInfo();
}

void UserInfoManager::SetFirstCat(int catID) {
    userInfo_.catIDs[0] = catID;
    SaveUserInfo();
}

bool UserInfoManager::isBuyCat(int posID) const {
    return posID >= 0 && posID < static_cast<int>(userInfo_.catIDs.size()) &&
           userInfo_.catIDs[static_cast<size_t>(posID)] != 0;
}

int UserInfoManager::GetCatCount() const {
    return static_cast<int>(
        std::count_if(userInfo_.catIDs.begin() + 1, userInfo_.catIDs.end(), [](int id) { return id != 0; }));
}

bool UserInfoManager::IsCanBuyCount() const {
    for (int n = 1; n < StaticData::catMaxCount; ++n)
        if (userInfo_.catIDs[static_cast<size_t>(n)] == 0 && !IsArchiveCat(n)) return true;
    return false;
}

int UserInfoManager::RandomCatID() const {
    std::vector<int> candidates;
    for (int n = 1; n < StaticData::catMaxCount; ++n)
        if (userInfo_.catIDs[static_cast<size_t>(n)] == 0 && !IsArchiveCat(n)) candidates.push_back(n);
    if (candidates.empty()) {
        Log::Error("No Cat To Draw");
        return 0;
    }
    // The first draws come from the lowest numbers, so a new player meets the common cats first.
    static constexpr size_t kWindow[] = {4, 8, 11, 14};
    size_t allowed = candidates.size();
    if (userInfo_.gachaCount >= 0 && userInfo_.gachaCount < 4)
        allowed = std::min(allowed, kWindow[userInfo_.gachaCount]);
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allowed)))];
}

void UserInfoManager::AddNoticeCat(int noticeCatID) {
    userInfo_.noticeArchiveCatList.push_back(noticeCatID);
    SaveUserInfo();
}

// ---- maps and items ----

void UserInfoManager::AddSector(int SectorNum) {
    if (Contains(userInfo_.sectors, SectorNum)) {
        Log::Error("SameSector");
        return;
    }
    userInfo_.sectors.push_back(SectorNum);
    ++userInfo_.catAmount;
    userInfo_.newSectorNo = SectorNum;
    SaveUserInfo();
}

void UserInfoManager::DoneNewSector() {
    userInfo_.newSectorNo = 0;
    SaveUserInfo();
}

void UserInfoManager::AddItem(int id, int count) {
    Log::Info("Item : " + std::to_string(id) + " , " + std::to_string(count));
    for (auto& item : userInfo_.invenItemInfos)
        if (item.id == id) {
            item.count += count;
            return;
        }
    userInfo_.invenItemInfos.emplace_back(id, count);
}

void UserInfoManager::SpendItem(int id) {
    auto& items = userInfo_.invenItemInfos;
    auto it = std::find_if(items.begin(), items.end(), [id](const ItemInfo& i) { return i.id == id; });
    if (it == items.end()) return;
    if (it->count == 1)
        items.erase(it);
    else
        --it->count;
}

// ---- shop parts ----

void UserInfoManager::ChecklastProdTime(int No) {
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
    const auto last = DateTime::Parse(userInfo_.*part.time);
    if (last && DateTime::SecondsBetween(*last, now) < 2 * 24 * 3600.0) return;

    userInfo_.*part.time = now.AtHour(part.hour).ToString();
    int& index = userInfo_.ShopPartNum[static_cast<size_t>(No)];
    if (auto next = NextShopList(No, index)) index = *next;
    ResetProductIsBoll(No);
    SaveUserInfo();
}

void UserInfoManager::ResetProductIsBoll(int shopListArr) {
    if (ShopPartValid(shopListArr)) userInfo_.ShopPartIsOpen[static_cast<size_t>(shopListArr)] = false;
    SaveUserInfo();
}

void UserInfoManager::ShopListIsOpen(int shopPanAddress) {
    Log::Info(std::to_string(shopPanAddress));
    if (ShopPartValid(shopPanAddress)) userInfo_.ShopPartIsOpen[static_cast<size_t>(shopPanAddress)] = true;
    SaveUserInfo();
}

// ---- stages and scores ----

void UserInfoManager::NextStage() {
    if (userInfo_.clearStage >= StaticData::MaxStage) return;
    ++userInfo_.clearStage;
    SaveUserInfo();
}

int UserInfoManager::RandomStageID(bool isNew) const {
    if (userInfo_.gameLevel == 0) return StaticData::tutorialStage1;
    if (userInfo_.gameLevel == 1) return StaticData::tutorialStage2;
    const int limit = userInfo_.stageLimit;
    if (limit <= 0) return StaticData::stageOffSet;
    if (isNew) return StaticData::stageOffSet + limit - 1;
    return StaticData::stageOffSet + engine::Random::Range(StaticData::stageMinNo, limit);
}

bool UserInfoManager::StageExpend(int scoreCount) {
    if (scoreCount < 5 || userInfo_.stageLimit >= StaticData::stageCurMaxNo) return false;
    ++userInfo_.stageLimit;
    SaveUserInfo();
    return true;
}

void UserInfoManager::SetLevelUpGameLevel(int setLevel) {
    userInfo_.gameLevel = setLevel;
    SaveUserInfo();
}

bool UserInfoManager::UpdateHighScore(int stageNo, int Score) {
    UserInfo& u = userInfo_;
    // A full score is always announced; the stored best still never goes down.
    if (!(u.highScore < Score || Score == StaticData::catMaxCount)) return false;
    u.highScore = std::max(u.highScore, Score);
    ++u.todayHighScoreCount;
    u.todayHighScore = std::max(u.todayHighScore, Score);
    UpdateStageHighScore(stageNo, Score);
    SaveUserInfo();
    return true;
}

bool UserInfoManager::UpdateTodayHighScore(int stageNo, int Score) {
    UserInfo& u = userInfo_;
    if (!(u.todayHighScore < Score || Score == StaticData::catMaxCount)) return false;
    u.todayHighScore = std::max(u.todayHighScore, Score);
    ++u.todayHighScoreCount;
    UpdateStageHighScore(stageNo, Score);
    SaveUserInfo();
    return true;
}

bool UserInfoManager::UpdateStageHighScore(int stageNo, int Score) {
    const int slot = StageSlot(stageNo);
    if (!SlotRecorded(slot)) return false;
    int& best = userInfo_.listStageHigh[static_cast<size_t>(slot)];
    if (best >= Score) return false;
    best = Score;
    return true;
}

void UserInfoManager::AddTodayScore(int score) {
    userInfo_.todayScores.push_back(score);
    SaveUserInfo();
}

void UserInfoManager::SetLatelyHighScore(int score) {
    userInfo_.latelyHighScore = score;
    SaveUserInfo();
}

int UserInfoManager::GetHighScore() const {
    int best = 0;
    for (int s : userInfo_.todayScores) best = std::max(best, s);
    return best;
}

void UserInfoManager::UpdateStageGrandSlam(int stageNo) {
    const int slot = StageSlot(stageNo);
    Log::Info("curStageNo : " + std::to_string(slot));
    userInfo_.isGrandSlam = true;
    if (SlotRecorded(slot)) ++userInfo_.listStageGrandSlam[static_cast<size_t>(slot)];
    AddTodayGrandSlam();
    UpdateHighScore(stageNo, StaticData::getCatMaxCount);
    SaveUserInfo();
}

bool UserInfoManager::GetStageGrandSlam(int stageNo) const {
    const int slot = StageSlot(stageNo);
    return SlotRecorded(slot) && userInfo_.listStageGrandSlam[static_cast<size_t>(slot)] != 0;
}

int UserInfoManager::GetGrandSlamCount() const {
    return std::accumulate(userInfo_.listStageGrandSlam.begin(), userInfo_.listStageGrandSlam.end(), 0);
}

void UserInfoManager::AddTodayGrandSlam() {
    ++userInfo_.todayGrandSlamCount;
    SaveUserInfo();
}

int UserInfoManager::UILevelUp(int level) {
    userInfo_.UILevel = level;
    userInfo_.isUILevelUp = true;
    SaveUserInfo();
    return userInfo_.UILevel;
}

void UserInfoManager::DoneUILevelUp() {
    userInfo_.isUILevelUp = false;
    SaveUserInfo();
}

void UserInfoManager::AddGamecount() {
    ++userInfo_.gameCount;
    ++userInfo_.todayGameCount;
    SaveUserInfo();
}

void UserInfoManager::AddHitHighDieCount() {
    ++userInfo_.hitHighDieCount;
    SaveUserInfo();
}

void UserInfoManager::AddFallDieCount() {
    ++userInfo_.fallDieCount;
    SaveUserInfo();
}

void UserInfoManager::AddEdgeDieCount() {
    ++userInfo_.edgeDieCount;
    SaveUserInfo();
}

void UserInfoManager::AddCatHitDieCount() {
    ++userInfo_.catHitDiecount;
    SaveUserInfo();
}

void UserInfoManager::AddAdSeenCount() {
    ++userInfo_.adSeenCount;
    SaveUserInfo();
}

void UserInfoManager::AddGachaCount() {
    ++userInfo_.gachaCount;
    SaveUserInfo();
}

void UserInfoManager::AddGachaPickCount() {
    ++userInfo_.gachaPickcount;
    SaveUserInfo();
}

void UserInfoManager::SetSeeAD50() {
    userInfo_.isSeenTodayAD50 = true;
    SaveUserInfo();
}

void UserInfoManager::SeenToturial(int no) {
    if (no < 0 || no >= StaticData::maxTutorialCount) return;
    if (userInfo_.listSeenTutorial[static_cast<size_t>(no)]) return;
    userInfo_.listSeenTutorial[static_cast<size_t>(no)] = true;
    SaveUserInfo();
}
