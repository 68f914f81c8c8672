/*
 * Looks up cost, reward and condition rows by ID and applies them to the profile. A deal checks
 * the price, then spends it, grants the reward and runs the caller's action inside one profile
 * edit. A met condition either grants a reward chain at once or queues a notice whose action later
 * reaches the lobby. The lobby is searched for at the moment it is needed, since it may not exist.
 */
#include "game/profile/DealManager.h"

#include <algorithm>

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameData/GameData.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

namespace {

// Authored chains could point back at themselves; no real chain is anywhere near this long.
constexpr int kMaxChain = 100;

const char* CostName(CostType type) {
    switch (type) {
        case CostType::Default:
            return "Default";
        case CostType::CatJelly:
            return "CatJelly";
        case CostType::Catnip:
            return "Catnip";
        case CostType::Bell:
            return "Bell";
    }
    return "Unknown";
}

// Null when the scene has no lobby, so callers test the result before use.
DealManager::Lobby* FindLobby() {
    auto* lobby = engine::FindObjectOfType<DealManager::Lobby>();
    if (!lobby) Log::Error("Can't Find LobbyManager");
    return lobby;
}

// Null for an unknown ID, with an error line; the pointer refers to the table's own row.
template <class Table>
const typename Table::Row* Row(const Table& table, int id) {
    const auto* row = table.FindID(id);
    if (!row) Log::Error("Can't Find " + std::to_string(id));
    return row;
}

// The lobby's pop-up queue takes Cfm notices; it lives in the repository so that notices earned
// in a stage wait for the next lobby.
void EnqueueNotice(CfmType type, int value, std::function<void()> action) {
    Log::Info(std::to_string(static_cast<int>(PopUpType::Cfm)) + " , " +
              std::to_string(static_cast<int>(type)) + " , " + std::to_string(value));
    GameData::Instance()->popUpQueue.push(PopUpInfo(PopUpType::Cfm, type, value, "", std::move(action)));
}

// Called from notice actions, so it finds the lobby present when the notice runs, not when it was
// queued.
void CameraTo(RewardType type, int id) {
    if (auto* lobby = FindLobby()) lobby->SetCameraTarget(type, id);
}

}  // namespace

DealManager::Lobby::~Lobby() = default;

void DealManager::RequestDeal(MainManager* main, int costID, const std::function<void()>& act) {
    const auto* cost = Row(GameData::Instance()->dataCost, costID);
    if (!cost) return;
    const auto type = static_cast<CostType>(cost->CostType());
    UserInfoManager* profile = UserInfoManager::Instance();
    // The answer has three states: empty for a currency the profile does not know, false for too
    // little, true for enough. The outer test must come first, as an empty optional cannot be
    // dereferenced.
    const auto affordable = profile->CheckCost(type, cost->Value());
    if (!affordable) {
        Log::Error("Unknown cost Type");
    } else if (*affordable) {
        // The price and everything the action grants are one save.
        ProfileEdit edit(profile);
        // The price is spent before the action runs, so the action sees the reduced amount.
        profile->SpendCost(type, cost->Value());
        if (act) act();
    } else if (main) {
        // main may be null; the refusal is then silent.
        main->LackOfCost(type);
    }
}

void DealManager::RequestDeal(MainManager* main, int costID, int rewardID, const std::function<void()>& act) {
    GameData* data = GameData::Instance();
    const auto* cost = Row(data->dataCost, costID);
    if (!cost) return;
    const auto type = static_cast<CostType>(cost->CostType());
    Log::Info(std::string("costType : ") + CostName(type));
    // Both rows are found before the price is touched, so an unknown reward ID costs the player
    // nothing.
    const auto* reward = Row(data->dataReward, rewardID);
    if (!reward) return;
    const auto kind = static_cast<RewardType>(reward->RewardType());

    UserInfoManager* profile = UserInfoManager::Instance();
    const auto affordable = profile->CheckCost(type, cost->Value());
    if (!affordable) {
        Log::Info("Unknown cost Type");
    } else if (*affordable && kind == RewardType::CatJelly && profile->isMaxCatJelly()) {
        // Nothing is spent when the jelly is full. A player who is also short of the price does
        // not get here and hears about the price instead.
        if (auto* lobby = FindLobby()) lobby->CatJellyFull();
    } else if (*affordable) {
        ProfileEdit edit(profile);
        profile->SpendCost(type, cost->Value());
        Log::Info(std::to_string(reward->Value1()));
        // Here Value2 is passed on as part of the reward, whereas the chain in the one-argument
        // EarnReward reads it as the next row's ID.
        profile->EarnReward(kind, reward->Value1(), reward->Value2());
        // Invoked after price and reward are applied, so listeners come after both changes.
        EventManager::Instance()->DisplayUpPanel.Invoke();
        if (act) act();
    } else if (main) {
        main->LackOfCost(type);
    }
}

// Walks the chain row by row: Value1 is what to grant, Value2 the next row. If row 10 has Value2
// 11 and row 11 has Value2 0, both are granted and the lobby is chosen as the next scene.
void DealManager::EarnReward(int rewardID) {
    GameData* data = GameData::Instance();
    UserInfoManager* profile = UserInfoManager::Instance();
    ProfileEdit edit(profile);  // the whole chain is one save
    int next = rewardID;
    for (int step = 0; step < kMaxChain; ++step) {
        const auto* row = Row(data->dataReward, next);
        if (!row) return;  // a broken chain ends without deciding the scene
        // Read before the grant, so a row of a kind not handled below still leads on to the next.
        next = row->Value2();
        const int value = row->Value1();
        switch (static_cast<RewardType>(row->RewardType())) {
            case RewardType::Catnip:
                // The second value is 0 because Value2 is the chain link here, not an amount.
                profile->EarnReward(RewardType::Catnip, value, 0);
                break;
            case RewardType::Bell:
                profile->EarnReward(RewardType::Bell, value, 0);
                break;
            case RewardType::FurnitureShow:
                profile->AddNewFurnitureList(value);
                break;
            case RewardType::CutComic:
                // A later comic in the same chain replaces this number, while AddWonCut is called
                // for each.
                data->OpenCutNum = value;
                profile->AddWonCut(value);
                break;
            case RewardType::RegisterCat:
                profile->AddPotentialNewCat(value);
                break;
            case RewardType::UILevel:
                profile->UILevelUp(value);
                break;
            case RewardType::ExpendArea: {
                // The lobby shows the opened room with its notice on the next visit; a room
                // already open (a replayed chain) is no fault.
                const auto& open = profile->sectors();
                if (std::find(open.begin(), open.end(), value) == open.end()) profile->AddSector(value);
                break;
            }
            default:  // granted elsewhere or not at all
                break;
        }
        // Zero or less ends the chain, after this row's reward has been granted. 0 selects the
        // lobby, -1 selects against it, and other negative values leave the flag as it was.
        if (next <= 0) {
            if (next == -1) data->isLobbyScene = false;
            if (next == 0) data->isLobbyScene = true;
            return;
        }
    }
    // Reached after 100 rows without an end; their rewards have been granted and the scene flag is
    // unchanged.
    Log::Error("Reward chain too long : " + std::to_string(rewardID));
}

void DealManager::RequestCondition(ConditionType type, int conditionValue) {
    switch (type) {
        case ConditionType::ClearStage:
            // 0 means that no condition row matches, and then nothing is granted.
            if (const int rewardID = SearchConditionID(type, conditionValue)) EarnReward(rewardID);
            break;
        case ConditionType::AppearCat:
            // The notice carries the reward ID found for the condition, while the camera is aimed
            // with the condition value itself.
            EnqueueNotice(CfmType::CatShow, SearchConditionID(type, conditionValue),
                          [conditionValue] { CameraTo(RewardType::RegisterCat, conditionValue); });
            break;
        case ConditionType::UILevelUp:
            EnqueueNotice(CfmType::UILevel, conditionValue, [] {});
            break;
        case ConditionType::OpenSector:
            // The camera moves when the notice runs; the opening itself is left in lobbyFunc for
            // later.
            EnqueueNotice(CfmType::OpenSector, conditionValue, [conditionValue] {
                CameraTo(RewardType::ExpendArea, conditionValue);
                GameData* data = GameData::Instance();
                // The earlier function is moved into the new one and called first, so queued
                // openings add up instead of replacing each other: notices for sectors 3 and 4
                // open 3, then 4.
                data->lobbyFunc = [before = std::move(data->lobbyFunc), conditionValue] {
                    if (before) before();
                    if (auto* lobby = FindLobby()) lobby->OpenSector(conditionValue);
                };
            });
            break;
        case ConditionType::NewFurniture:
            EnqueueNotice(CfmType::FurnitureShow, conditionValue, [conditionValue] {
                // Keeps the registration in a profile edit; it happens even when no lobby is there
                // to show the furniture.
                ProfileEdit edit;
                UserInfoManager::Instance()->AddRegisterFntID(conditionValue);
                if (auto* lobby = FindLobby()) lobby->ShowNewFurniture(conditionValue);
            });
            break;
        // These kinds share one notice and do not search the condition table. A value of 5 gives
        // reward row 805 and cat 90005.
        case ConditionType::BestScore:
        case ConditionType::GrandSlam:
        case ConditionType::HitHighCount:
        case ConditionType::FallingCount:
        case ConditionType::EdgeHitCount:
        case ConditionType::CatHitcount:
        case ConditionType::GameCount:
        case ConditionType::ADCount:
            // Archive cat n is given by reward row 800 + n and stands in the lobby as cat 90000 + n.
            EnqueueNotice(CfmType::ArchiveCatChow, 800 + conditionValue,
                          [conditionValue] { CameraTo(RewardType::RegisterCat, 90000 + conditionValue); });
            break;
        case ConditionType::Default:
            break;
    }
}

// The first match in table order wins, so a duplicate condition further down has no effect.
int DealManager::SearchConditionID(ConditionType type, int value) {
    for (const auto& row : GameData::Instance()->dataCondition.list)
        if (row.ConditionType() == static_cast<int>(type) && row.Value() == value) return row.RewardID();
    return 0;
}

// Without a matching condition, ID 0 is still looked up among the rewards. When that finds no row,
// an error is logged and 0 returned.
int DealManager::GetRewardIDToCondition(ConditionType type, int conditionValue) {
    const auto* row = Row(GameData::Instance()->dataReward, SearchConditionID(type, conditionValue));
    return row ? row->_ID : 0;
}

std::string DealManager::SearchCostID(int id, int& cost) {
    const auto* row = Row(GameData::Instance()->dataCost, id);
    // The out value is written even for an unknown ID: it becomes 0 and the returned icon name is
    // empty.
    cost = row ? row->Value() : 0;
    return row ? row->IconName() : std::string();
}

std::string DealManager::SearchRewardID(int id, int& value1) {
    int value2 = 0;
    // The second value is dropped, for callers that need the first alone.
    return SearchRewardID(id, value1, value2);
}

std::string DealManager::SearchRewardID(int id, int& value1, int& value2) {
    const auto* row = Row(GameData::Instance()->dataReward, id);
    // Both out values are overwritten in either case, so a caller's old numbers do not survive a
    // failed lookup.
    value1 = row ? row->Value1() : 0;
    value2 = row ? row->Value2() : 0;
    return row ? row->IconName() : std::string();
}
