/*
 * Checks how currency, items and rewards move between the profile and the DealManager. The lower
 * tests call the profile directly to spend, earn and compare. The later ones add cost, reward and
 * condition rows and run a whole deal, reward chain or met condition through DealManager. What a
 * deal reports outward is caught by a fake main manager and a fake lobby, which write down the
 * calls they get. Profile and lobby are shared by the cases of a test, so balances and recorded
 * calls are reset before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "tests/unit/profile/ProfileFixture.h"

using namespace engine;

namespace {

// Stands in for the screen that tells the player which currency is missing, and keeps the reported
// currencies in order.
class FakeMain : public MainManager {
public:
    std::vector<CostType> lacks;
    void LackOfCost(CostType costType) override { lacks.push_back(costType); }
};

// A component as well as a lobby, so it can be attached to a game object. The calls go into one
// list of strings, which lets a test compare their kind, arguments and order at once.
class FakeLobby : public Behaviour, public DealManager::Lobby {
public:
    std::vector<std::string> calls;
    void CatJellyFull() override { calls.push_back("CatJellyFull"); }
    void SetCameraTarget(RewardType type, int id) override {
        // The reward type is written as its number, so "Camera 8 12" means type 8 and target 12.
        calls.push_back("Camera " + std::to_string(static_cast<int>(type)) + " " + std::to_string(id));
    }
    void OpenSector(int n) override { calls.push_back("OpenSector " + std::to_string(n)); }
    void ShowNewFurniture(int id) override { calls.push_back("ShowNewFurniture " + std::to_string(id)); }
};

class Economy : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        profile = StartProfile();
        data = GameData::Instance();
    }
    void AddCost(int id, CostType type, int value) {
        DatacostRow r;
        r.Set_ID(id);
        r.Set_CostType(static_cast<int>(type));
        r.Set_Value(value);
        r.Set_IconName("cost" + std::to_string(id));
        data->dataCost.AddList(r);
    }
    void AddReward(int id, RewardType type, int value1, int value2) {
        DataRewardRow r;
        r.Set_ID(id);
        r.Set_RewardType(static_cast<int>(type));
        r.Set_Value1(value1);
        r.Set_Value2(value2);
        r.Set_IconName("reward" + std::to_string(id));
        data->dataReward.AddList(r);
    }
    void AddCondition(int id, ConditionType type, int value, int rewardID) {
        DataConditionRow r;
        r.Set_ID(id);
        r.Set_ConditionType(static_cast<int>(type));
        r.Set_Value(value);
        r.Set_RewardID(rewardID);
        data->dataCondition.AddList(r);
    }
    // Spends or earns until the balances are these.
    void SetBalances(int jelly, int catnip, int bell) {
        // Spending the whole balance first brings each currency to 0. Earning alone could only add
        // to what an earlier case left. Since earned jelly is capped at 10, a larger jelly value
        // cannot be set this way.
        profile->SpendCost(CostType::CatJelly, profile->catJelly());
        profile->SpendCost(CostType::Catnip, profile->catnip());
        profile->SpendCost(CostType::Bell, profile->bell());
        profile->EarnReward(RewardType::CatJelly, jelly, 0);
        profile->EarnReward(RewardType::Catnip, catnip, 0);
        profile->EarnReward(RewardType::Bell, bell, 0);
    }

    UserInfoManager* profile = nullptr;
    GameData* data = nullptr;
};

// Each operation starts from 8 jelly, 50 catnip and 5 bells. Spending more than is held takes
// nothing at all, not even the part that is there, and jelly stops at 10, so 8 plus 5 gives 10.
TEST_F(Economy, CostsAndRewardsOnTheBalances) {
    struct Case {
        const char* name;
        std::function<void()> op;
        int jelly, catnip, bell;
        const char* logged;  // "" for nothing
        // Whether the message is logged as an error. An unknown cost is one, while an overdrawn
        // balance and an unknown reward are logged at a lower level.
        bool error;
    } cases[] = {
        {"spend catnip", [&] { profile->SpendCost(CostType::Catnip, 30); }, 8, 20, 5, "", false},
        {"spend more than held", [&] { profile->SpendCost(CostType::Bell, 6); }, 8, 50, 5,
         "Something Wrong : Spend Bell", false},
        {"spend jelly exactly", [&] { profile->SpendCost(CostType::CatJelly, 8); }, 0, 50, 5, "", false},
        {"unknown cost", [&] { profile->SpendCost(CostType::Default, 1); }, 8, 50, 5, "Unknown Cost Type",
         true},
        {"jelly is capped", [&] { profile->EarnReward(RewardType::CatJelly, 5, 0); }, 10, 50, 5, "", false},
        {"catnip is not", [&] { profile->EarnReward(RewardType::Catnip, 5000, 0); }, 8, 5050, 5, "", false},
        {"unknown reward", [&] { profile->EarnReward(RewardType::ExpendArea, 1, 0); }, 8, 50, 5,
         "Unknown Reward Type", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(8, 50, 5);
        // Has to come after SetBalances, whose own spending and earning would save over the
        // marker.
        WriteSave("marker");
        Log::Capture log;
        c.op();
        EXPECT_EQ(profile->catJelly(), c.jelly);
        EXPECT_EQ(profile->catnip(), c.catnip);
        EXPECT_EQ(profile->bell(), c.bell);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(!log.errors().empty(), c.error);
        EXPECT_NE(ReadSaveText(), "marker") << "saved in every case";
    }
    // An unknown currency has no answer, which differs from not being able to afford it. For known
    // ones, holding exactly the price is enough.
    EXPECT_EQ(profile->CheckCost(CostType::Default, 0), std::nullopt);
    EXPECT_EQ(profile->CheckCost(CostType::Bell, 5), true);
    EXPECT_EQ(profile->CheckCost(CostType::Bell, 6), false);
}

TEST_F(Economy, ItemsComeAndGo) {
    // For items the first number is the item's ID and the second the amount. Amounts for one ID
    // add up in a single entry, here 2 and 1 to 3.
    profile->EarnReward(RewardType::Item, 7, 2);
    profile->EarnReward(RewardType::Item, 7, 1);
    profile->EarnReward(RewardType::Item, 9, 1);
    EXPECT_EQ(profile->invenItemInfos(), (std::vector<ItemInfo>{{7, 3}, {9, 1}}));
    // Spending takes one at a time. Item 9 drops from 1 to 0 and its entry disappears, item 7 goes
    // from 3 to 2, and spending an item that is not owned changes nothing.
    profile->SpendItem(9);
    profile->SpendItem(7);
    profile->SpendItem(4);  // not owned
    EXPECT_EQ(profile->invenItemInfos(), (std::vector<ItemInfo>{{7, 2}}));
}

// A counter meets its condition when it is at least the value: ten games satisfy 10 but not 11.
// ClearStage is not met here even at 0, as a cleared stage is handed to RequestCondition instead.
TEST_F(Economy, ConditionsCompareTheirCounter) {
    for (int i = 0; i < 10; ++i) profile->AddGamecount();
    profile->AddAdSeenCount();
    profile->UpdateStageGrandSlam(60001);
    struct Case {
        ConditionType type;
        int value;
        bool met;
    } cases[] = {
        {ConditionType::GameCount, 10, true},    {ConditionType::GameCount, 11, false},
        {ConditionType::ADCount, 1, true},       {ConditionType::GrandSlam, 1, true},
        {ConditionType::GrandSlam, 2, false},    {ConditionType::BestScore, 99, true},
        {ConditionType::FallingCount, 1, false}, {ConditionType::ClearStage, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile->CheckCondition(c.type, c.value), c.met)
            << static_cast<int>(c.type) << " " << c.value;
}

TEST_F(Economy, DealsPayOrReportTheLackingCurrency) {
    AddCost(1, CostType::Catnip, 30);
    AddCost(2, CostType::Default, 1);
    AddCost(3, CostType::CatJelly, 2);
    AddReward(50, RewardType::CatJelly, 5, 0);
    AddReward(51, RewardType::Bell, 10, 0);
    // The lobby is never passed to DealManager, which has to find it by itself among the live
    // objects.
    auto* lobby = GameObject::Create("LobbyManager")->AddComponent<FakeLobby>();
    int upPanels = 0;
    EventManager::Instance()->DisplayUpPanel.Subscribe(this, [&] { ++upPanels; });

    // The order of the checks shows in the two cases with 10 jelly. With 20 catnip against a price
    // of 30 the missing catnip is reported, and only when the price is affordable does the lobby
    // hear that jelly is full. In that second case nothing is paid. At 9 jelly the deal goes
    // through, although only 1 of the 5 bought fits under the cap.
    struct Case {
        const char* name;
        int jelly, catnip;
        int costID, rewardID;  // rewardID 0: the deal without a reward
        int jellyAfter, catnipAfter, bellAfter;
        bool acted;
        std::vector<CostType> lacks;
        std::vector<std::string> lobbyCalls;
        int upPanels;
    } cases[] = {
        {"pays then acts", 5, 40, 1, 0, 5, 10, 0, true, {}, {}, 0},
        {"lacks catnip", 5, 20, 1, 0, 5, 20, 0, false, {CostType::Catnip}, {}, 0},
        {"unknown currency", 5, 40, 2, 0, 5, 40, 0, false, {}, {}, 0},
        {"buys bells", 5, 40, 1, 51, 5, 10, 10, true, {}, {}, 1},
        {"jelly product at 9", 9, 40, 1, 50, 10, 10, 0, true, {}, {}, 1},
        {"jelly product when full", 10, 40, 1, 50, 10, 40, 0, false, {}, {"CatJellyFull"}, 0},
        {"jelly product unaffordable", 10, 20, 1, 50, 10, 20, 0, false, {CostType::Catnip}, {}, 0},
        {"paying in jelly", 4, 0, 3, 51, 2, 0, 10, true, {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(c.jelly, c.catnip, 0);
        FakeMain main;
        lobby->calls.clear();
        // Reset after SetBalances, so that what is counted comes from the deal alone. A deal with
        // a reward tells the panels once, and one without a reward leaves that to the caller's
        // action.
        upPanels = 0;
        bool acted = false;
        if (c.rewardID)
            DealManager::RequestDeal(&main, c.costID, c.rewardID, [&] { acted = true; });
        else
            DealManager::RequestDeal(&main, c.costID, [&] { acted = true; });
        EXPECT_EQ(profile->catJelly(), c.jellyAfter);
        EXPECT_EQ(profile->catnip(), c.catnipAfter);
        EXPECT_EQ(profile->bell(), c.bellAfter);
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(main.lacks, c.lacks);
        EXPECT_EQ(lobby->calls, c.lobbyCalls);
        EXPECT_EQ(upPanels, c.upPanels);
    }
}

// In these rows value2 is the ID of the next row, and a value of 0 or below ends the chain. The
// end also picks the scene: 0 sets isLobbyScene to true, -1 sets it to false, and -2 leaves it
// alone. From row 1 the chain pays 100 catnip, passes the jelly row without paying, pays 7 bells
// and ends at -1.
TEST_F(Economy, RewardChainsGrantEveryRowAndTheirEndPicksTheScene) {
    struct Row {
        int id;
        RewardType type;
        int value1, value2;
    };
    const std::vector<Row> rows = {
        {1, RewardType::Catnip, 100, 2},      {2, RewardType::CatJelly, 5, 3},  // grants nothing, goes on
        {3, RewardType::Bell, 7, -1},         {10, RewardType::FurnitureShow, 44, 11},
        {11, RewardType::RegisterCat, 6, 12}, {12, RewardType::UILevel, 2, 13},
        {13, RewardType::CutComic, 3, 14},    {14, RewardType::ExpendArea, 2, 0},
        {20, RewardType::Catnip, 1, -2},      {30, RewardType::Catnip, 1, 31},
        {31, RewardType::Item, 5, 30},  // loops
        {40, RewardType::Bell, 1, 41},  // 41 missing
    };
    for (const auto& r : rows) AddReward(r.id, r.type, r.value1, r.value2);
    AddCat(6, 33);

    struct Case {
        int start;
        // A chain that breaks off, at a missing row or at the limit for loops, logs an error and
        // leaves the scene alone. What it granted up to there is kept: the loop alternates between
        // rows 30 and 31, so 50 of its 100 rows pay 1 catnip each.
        std::optional<bool> isLobbyScene;  // none: left as it was
        int catnip, bell;
        bool error;
    } cases[] = {
        {1, false, 100, 7, false},      {10, true, 0, 0, false},         {20, std::nullopt, 1, 0, false},
        {40, std::nullopt, 0, 1, true}, {30, std::nullopt, 50, 0, true},  // a loop stops after 100 rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        SetBalances(5, 0, 0);
        // Both starting values are tried, because with one alone "left as it was" could not be
        // told from "set to that value".
        for (const bool before : {true, false}) {
            data->isLobbyScene = before;
            SetBalances(5, 0, 0);
            Log::Capture log;
            DealManager::EarnReward(c.start);
            EXPECT_EQ(data->isLobbyScene, c.isLobbyScene.value_or(before));
            EXPECT_EQ(profile->catnip(), c.catnip);
            EXPECT_EQ(profile->bell(), c.bell);
            EXPECT_EQ(profile->catJelly(), 5);
            EXPECT_EQ(!log.errors().empty(), c.error);
        }
    }
    // The chain from row 10 ran twice, once per starting value. New furniture is listed on each
    // run, while the room and the cat below are added once.
    EXPECT_EQ(profile->newFntLst(), (std::vector<int>{44, 44}));
    EXPECT_EQ(profile->uilevel(), 2);
    EXPECT_EQ(data->OpenCutNum, 3);
    EXPECT_EQ(profile->sectors(), (std::vector<int>{1, 2})) << "room 2 opens once";
    EXPECT_EQ(profile->newSectorNo(), 2);
    ASSERT_EQ(profile->baseCatInfos().size(), 2u) << "cat 6 joins once";
    EXPECT_EQ(profile->baseCatInfos()[1], CatInfo(6, 33));
}

// Stage 3 leads to reward 100, which pays 30 catnip and goes on to row 101. That row lists
// furniture 8 and ends with -1, so the lobby flag is false afterwards.
TEST_F(Economy, AClearedStageEarnsItsConditionsRewardWithoutANotice) {
    AddReward(100, RewardType::Catnip, 30, 101);
    AddReward(101, RewardType::FurnitureShow, 8, -1);
    AddCondition(1, ConditionType::ClearStage, 3, 100);
    AddCondition(2, ConditionType::ClearStage, 3, 999);  // the earlier row wins
    // What comes back is the reward ID of the matching condition row, 100, and not the row's own
    // ID, 1. Without a match it is 0.
    EXPECT_EQ(DealManager::SearchConditionID(ConditionType::ClearStage, 3), 100);
    EXPECT_EQ(DealManager::GetRewardIDToCondition(ConditionType::ClearStage, 3), 100);
    EXPECT_EQ(DealManager::SearchConditionID(ConditionType::ClearStage, 4), 0);

    DealManager::RequestCondition(ConditionType::ClearStage, 3);
    EXPECT_EQ(profile->catnip(), 30);
    EXPECT_EQ(profile->newFntLst(), std::vector<int>{8});
    EXPECT_FALSE(data->isLobbyScene);
    // The reward of a cleared stage is granted directly, so no notice waits for the player to
    // confirm it.
    EXPECT_TRUE(data->popUpQueue.empty());
    EXPECT_EQ(ReadSave()["newFntLst"], nlohmann::json({8}));
}

TEST_F(Economy, MetConditionsQueueNoticesWhoseActionsReachTheLobby) {
    AddCondition(1, ConditionType::AppearCat, 12, 812);
    // The furniture has to be on the new list beforehand, since the end of the test expects
    // confirming its notice to move it from there to the registered ones.
    profile->AddNewFurnitureList(70);
    // The queued value depends on the kind. AppearCat queues the reward ID from its condition row,
    // 812, while UILevelUp, OpenSector and NewFurniture pass their own value on. The counters
    // BestScore and ADCount queue 800 plus the value and aim the camera at 90000 plus the value,
    // so 4 becomes 804 and 90004.
    struct Case {
        ConditionType type;
        int value;
        CfmType cfm;
        int queuedValue;
        std::vector<std::string> onConfirm;
    } cases[] = {
        {ConditionType::AppearCat, 12, CfmType::CatShow, 812, {"Camera 8 12"}},
        {ConditionType::UILevelUp, 2, CfmType::UILevel, 2, {}},
        {ConditionType::OpenSector, 3, CfmType::OpenSector, 3, {"Camera 6 3"}},
        {ConditionType::NewFurniture, 70, CfmType::FurnitureShow, 70, {"ShowNewFurniture 70"}},
        {ConditionType::BestScore, 4, CfmType::ArchiveCatChow, 804, {"Camera 8 90004"}},
        {ConditionType::ADCount, 9, CfmType::ArchiveCatChow, 809, {"Camera 8 90009"}},
    };
    auto* lobby = GameObject::Create("LobbyManager")->AddComponent<FakeLobby>();
    for (const auto& c : cases) DealManager::RequestCondition(c.type, c.value);
    // The Default type queues nothing, so the size checked next equals the number of cases.
    DealManager::RequestCondition(ConditionType::Default, 1);
    ASSERT_EQ(data->popUpQueue.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A copy is needed, because the pop below destroys the queue's element while its action is
        // still to be run. Notices come out in the order they were requested.
        PopUpInfo info = data->popUpQueue.front();
        data->popUpQueue.pop();
        EXPECT_EQ(info.popUpType, PopUpType::Cfm);
        EXPECT_EQ(info.cfmType, c.cfm);
        EXPECT_EQ(info.value1, c.queuedValue);
        EXPECT_EQ(info.msg, "");
        lobby->calls.clear();
        // Stops the test before an empty action would be called.
        ASSERT_TRUE(info.action);
        info.action();
        EXPECT_EQ(lobby->calls, c.onConfirm);
    }
    // The confirmed map opens on the lobby's next frame, and the furniture is announced.
    ASSERT_TRUE(data->lobbyFunc);
    lobby->calls.clear();
    data->lobbyFunc();
    // Confirming the sector's notice only moved the camera. The opening itself was left in
    // lobbyFunc and happens when that is run.
    EXPECT_EQ(lobby->calls, std::vector<std::string>{"OpenSector 3"});
    EXPECT_EQ(profile->registerFntIDs(), std::vector<int>{70});
    EXPECT_TRUE(profile->newFntLst().empty());
}

}  // namespace
