/*
 * Checks that a change to the profile reaches the save file as a whole: one write when the
 * outermost edit ends, and none when that edit is cancelled, left by an exception or cut off
 * because the process exits. The fixture fills the cost and reward tables, starts the profile and
 * gives it money. The tests then run deals, rewards and edits, and compare the write counter and
 * the file with the record in memory. The counter is a running total, so a test notes its value
 * first and looks at the difference.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/profile/DataManager.h"
#include "game/profile/DealManager.h"
#include "game/profile/ProfileEdit.h"
#include "tests/unit/profile/ProfileFixture.h"

namespace {

// Counts the refusals instead of acting on them, so a test can tell that a deal failed because the
// player could not pay.
class NoMain : public MainManager {
public:
    void LackOfCost(CostType) override { ++lacks; }
    int lacks = 0;
};

// A shop over a profile with 100 catnip: cost 1 is 30 catnip, cost 2 1000 catnip; reward 100 is a chain
// of 20 bells, base cat 6 and UI level 3.
class ProfileEditTest : public ProfileFixture {
protected:
    // The catnip is granted last and outside any edit, so it is saved at once and the file already
    // shows 100 when a test begins.
    void SetUp() override {
        ProfileFixture::SetUp();
        AddCat(6, 40);
        data = GameData::Instance();
        DatacostRow cost;
        cost.Set_ID(1);
        cost.Set_CostType(static_cast<int>(CostType::Catnip));
        cost.Set_Value(30);
        data->dataCost.AddList(cost);
        // The row keeps the CostType set for cost 1, so cost 2 is in catnip as well.
        cost.Set_ID(2);
        cost.Set_Value(1000);
        data->dataCost.AddList(cost);
        AddReward(100, RewardType::Bell, 20, 101);
        AddReward(101, RewardType::RegisterCat, 6, 102);
        AddReward(102, RewardType::UILevel, 3, 0);
        AddReward(200, RewardType::Bell, 5, 0);
        profile = StartProfile();
        profile->EarnReward(RewardType::Catnip, 100, 0);
    }
    // In the chained rewards value2 is the id of the next reward and 0 ends the chain: 100 leads
    // to 101, then to 102, and stops there.
    void AddReward(int id, RewardType type, int value1, int value2) {
        DataRewardRow r;
        r.Set_ID(id);
        r.Set_RewardType(static_cast<int>(type));
        r.Set_Value1(value1);
        r.Set_Value2(value2);
        data->dataReward.AddList(r);
    }
    // The chained deal as the shop makes it: pay, then grant the chain.
    static void BuyChain(NoMain& main) {
        DealManager::RequestDeal(&main, 1, [] { DealManager::EarnReward(100); });
    }

    GameData* data = nullptr;
    UserInfoManager* profile = nullptr;
};

TEST_F(ProfileEditTest, EachPlayerActionWritesTheSaveOnce) {
    NoMain main;
    // The cases share one profile and run in this order. The first two deals take 30 catnip each
    // and leave 40 of the 100, so the last deal, at 1000, has to be refused.
    struct Case {
        const char* name;
        std::function<void()> action;
        long long writes;
    } cases[] = {
        {"deal with a chained reward", [&] { BuyChain(main); }, 1},
        {"deal for one reward", [&] { DealManager::RequestDeal(&main, 1, 200, nullptr); }, 1},
        {"reward chain", [] { DealManager::EarnReward(100); }, 1},
        {"grand slam", [this] { profile->UpdateStageGrandSlam(60003); }, 1},
        {"sound and music switch", [this] { profile->SetSoundMusic(false, false); }, 1},
        {"deal the player cannot pay", [&] { DealManager::RequestDeal(&main, 2, 200, nullptr); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = DataManager::writeCount();
        c.action();
        const long long writes = DataManager::writeCount() - before;
        std::cout << "writes per action: " << c.name << " " << writes << "\n";
        EXPECT_EQ(writes, c.writes);
        // The write happened before the action returned: the file holds the record.
        EXPECT_EQ(ReadSaveText(), profile->userInfo().ToJson());
    }
    // Only the unpayable deal may report a lack; the two paid ones must not.
    EXPECT_EQ(main.lacks, 1);
}

TEST_F(ProfileEditTest, NestedEditsSaveOnceWhenTheOutermostEnds) {
    const long long start = DataManager::writeCount();
    const std::string fileBefore = ReadSaveText();
    {
        ProfileEdit outer;
        profile->AddGamecount();
        {
            ProfileEdit inner;
            profile->AddFallDieCount();
        }
        // The inner edit has ended but the outer one is still open, so neither the counter nor the
        // file may have moved yet.
        EXPECT_EQ(DataManager::writeCount(), start);
        EXPECT_EQ(ReadSaveText(), fileBefore);
    }
    EXPECT_EQ(DataManager::writeCount(), start + 1);
    EXPECT_EQ(ReadSave()["gameCount"], 1);
    EXPECT_EQ(ReadSave()["fallDieCount"], 1);

    // Outside any edit an operation saves at once; an edit that changed nothing writes nothing.
    profile->AddEdgeDieCount();
    EXPECT_EQ(ReadSave()["edgeDieCount"], 1);
    { ProfileEdit idle; }
    // One write came from the nested edits and one from AddEdgeDieCount(); the idle edit adds
    // none.
    EXPECT_EQ(DataManager::writeCount(), start + 2);
}

TEST_F(ProfileEditTest, AFailedEditPutsTheRecordBack) {
    // The actions capture this and not the manager's pointer, so each one uses the manager the
    // loop has just put into profile.
    struct Case {
        const char* name;
        std::function<void()> action;
        int gameCount, fallDieCount;  // in the record and the file afterwards
        long long writes;
    } cases[] = {
        {"cancelled",
         [this] {
             ProfileEdit edit;
             profile->AddGamecount();
             edit.Cancel();
         },
         0, 0, 0},
        {"left by an exception",
         [this] {
             ProfileEdit edit;
             profile->AddGamecount();
             // Unwinding destroys the edit without a call to Cancel(), and that alone must put the
             // record back.
             throw std::runtime_error("boom");
         },
         0, 0, 0},
        {"inner cancelled, outer kept",
         [this] {
             // Locals are destroyed in reverse order, so inner ends before outer. Its fallDieCount
             // goes back to 0, while gameCount stays at 1 and is saved once when outer ends.
             ProfileEdit outer;
             profile->AddGamecount();
             ProfileEdit inner;
             profile->AddFallDieCount();
             inner.Cancel();
         },
         1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Without a file the start counts as a first run, which writes a new save with both counts
        // at 0. The write counter is read after that, so this write is not charged to the action.
        std::filesystem::remove(SavePath());
        profile = StartProfile();
        // A copy, because a reference would follow the changes the action makes.
        const UserInfo before = profile->userInfo();
        const long long start = DataManager::writeCount();
        try {
            c.action();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(profile->gameCount(), c.gameCount);
        EXPECT_EQ(profile->fallDieCount(), c.fallDieCount);
        EXPECT_EQ(DataManager::writeCount() - start, c.writes);
        if (c.gameCount == 0) {
            EXPECT_EQ(profile->userInfo(), before);
        }
        EXPECT_EQ(ReadSave()["gameCount"], c.gameCount);
        EXPECT_EQ(ReadSave()["fallDieCount"], c.fallDieCount);
    }
}

// The game is killed at points of a chained deal; the file shows the deal whole or not at all.
TEST_F(ProfileEditTest, AKilledDealLeavesNeitherOrBoth) {
    // _exit() ends the process without running destructors or exit handlers. An edit that is still
    // open gets no chance to save, and only what was already written counts.
    struct Case {
        const char* name;
        std::function<void()> deal;
        bool done;  // the file shows the deal
    } cases[] = {
        {"between spending and granting",
         [] {
             NoMain main;
             DealManager::RequestDeal(&main, 1, [] { _exit(3); });
         },
         false},
        {"after granting, before the deal returns",
         [] {
             NoMain main;
             DealManager::RequestDeal(&main, 1, [] {
                 DealManager::EarnReward(100);
                 _exit(3);
             });
         },
         false},
        {"after the deal returned",
         [] {
             NoMain main;
             BuyChain(main);
             _exit(3);
         },
         true},
    };
    GTEST_FLAG_SET(death_test_style, "fast");  // the child is a fork of this test's state
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ReadSave()["catnip"], 100);
        // The deal runs in a forked child. Its file changes are seen here, but its memory is not
        // shared, so the profile in this process keeps its 100 catnip.
        EXPECT_EXIT(c.deal(), ::testing::ExitedWithCode(3), "");
        const auto j = ReadSave();
        // A whole deal takes 30 of the 100 catnip and grants 20 bells, a second base cat and UI
        // level 3. A mix of old and new values would mean that half a deal was saved.
        EXPECT_EQ(j["catnip"], c.done ? 70 : 100);
        EXPECT_EQ(j["bell"], c.done ? 20 : 0);
        EXPECT_EQ(j["baseCatInfos"].size(), c.done ? 2u : 1u);
        EXPECT_EQ(j["UILevel"], c.done ? 3 : 0);
        if (c.done) {
            // Put the file back for the next case, as this process never made the deal.
            profile->SaveUserInfo();
        }
    }
}

}  // namespace
