/*
 * Steps frames over a refill timer with a period of 300 seconds and checks who gets the cat jelly
 * when a period ends. With a lobby present the timer reports to it through an interface, and the
 * fake one here only takes notes. Without a lobby the timer credits the profile itself and saves
 * its clock along with the jelly. At the maximum it stops counting but keeps the time it had
 * reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/foundation/GameTimer.h"
#include "tests/unit/profile/ProfileFixture.h"

using namespace engine;

namespace {

// The step StepFrames takes when it is given no length.
constexpr double kFrame = 1.0 / 60;

// Stands in for the lobby manager: records what the timer tells it.
class FakeLobby : public Behaviour, public GameTimer::Lobby {
public:
    int maxShown = 0;
    std::vector<float> secondsShown;
    int added = 0;

    void ShowCatJellyTime() override { ++maxShown; }
    void ShowCatJellyTime(float secondsLeft) override { secondsShown.push_back(secondsLeft); }
    // Leaves the profile alone, so a jelly handed to the lobby does not show up in catJelly.
    void AddCatJelly() override { ++added; }
};

class RefillTimer : public ProfileFixture {
protected:
    void EnterScene(const std::string& name) {
        SceneManager::RegisterScene(name, [](Scene&) { return true; });
        ASSERT_TRUE(SceneManager::LoadSceneNow(name));
    }
};

TEST_F(RefillTimer, StandsStillAtTheMaximumAndResumesFromItsCount) {
    UserInfoManager* m = StartProfile();
    EnterScene("Lobby");
    auto* lobby = GameObject::Create("LobbyManager")->AddComponent<FakeLobby>();
    GameTimer* timer = GameTimer::Instance();
    EXPECT_FLOAT_EQ(timer->targetTime, 300) << "the period holds before any Init";
    timer->curTime = 120;

    ASSERT_TRUE(m->isMaxCatJelly());
    FrameLoop::StepFrames(5);
    EXPECT_FLOAT_EQ(timer->curTime, 120);
    EXPECT_EQ(lobby->maxShown, 5);
    EXPECT_TRUE(lobby->secondsShown.empty());

    // One jelly below the maximum is enough to start the count again, from 120 and not from zero.
    m->SpendCost(CostType::CatJelly, 1);
    FrameLoop::StepFrames(1);
    EXPECT_NEAR(timer->curTime, 120 + kFrame, 1e-4);
    ASSERT_EQ(lobby->secondsShown.size(), 1u);
    EXPECT_NEAR(lobby->secondsShown[0], 300 - 120 - kFrame, 1e-3);
    EXPECT_EQ(lobby->maxShown, 5);
}

TEST_F(RefillTimer, APeriodEndingInAnySceneEarnsOneCatJelly) {
    struct Case {
        const char* scene;
        bool lobbyManager;
        int jellyAfter;  // the fake lobby earns nothing itself
        int lobbyAdds;
    } cases[] = {
        {"Lobby", true, 5, 1},   {"Lobby", false, 6, 0},  // before the lobby is built
        {"InGame", false, 6, 0}, {"CatGacha", false, 6, 0}, {"4Cut", false, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.lobbyManager ? " with lobby manager" : ""));
        Restart();
        // Without the old save the next profile starts at full jelly, so spending 5 leaves 5 in
        // every row.
        std::filesystem::remove_all(folder_);
        UserInfoManager* m = StartProfile();
        m->SpendCost(CostType::CatJelly, 5);
        EnterScene(c.scene);
        FakeLobby* lobby =
            c.lobbyManager ? GameObject::Create("LobbyManager")->AddComponent<FakeLobby>() : nullptr;
        FrameLoop::StepFrames(1);  // the profile's start credits the (empty) time away
        GameTimer* timer = GameTimer::Instance();
        timer->Init();
        // Already past the 300 second target, so the next frame ends the period. That frame leaves
        // 300.5 - 300 = 0.5 and does not add its own length; the frame after it does.
        timer->curTime = 300.5f;
        SetNow({2026, 3, 15, 12, 30, 0});

        FrameLoop::StepFrames(1);
        EXPECT_NEAR(timer->curTime, 0.5f, 1e-4) << "the overshoot is kept";
        EXPECT_EQ(m->catJelly(), c.jellyAfter);
        EXPECT_EQ(lobby ? lobby->added : 0, c.lobbyAdds);
        // Only a jelly credited directly is saved by the timer, as 5 + 1 = 6.
        if (!c.lobbyManager) {
            const auto j = ReadSave();
            EXPECT_EQ(j["catJelly"], 6);
            // The clock is in the same save as the cat jelly it paid for.
            EXPECT_EQ(j["savedTime"], "2026-03-15 12:30:00");
            EXPECT_NEAR(j["restSec"].get<float>(), 0.5f, 1e-4);
            EXPECT_EQ(m->userInfo().savedTime, "2026-03-15 12:30:00");
            EXPECT_NEAR(m->userInfo().restSec, 0.5f, 1e-4);
        }
        // The next frame counts again.
        FrameLoop::StepFrames(1);
        EXPECT_NEAR(timer->curTime, 0.5f + kFrame, 1e-4);
    }
}

TEST_F(RefillTimer, SurvivesSceneChangesOnceInitialised) {
    StartProfile();
    EnterScene("Lobby");
    GameTimer* timer = GameTimer::Instance();
    timer->Init();
    timer->curTime = 10;
    // No frame runs after the change, so curTime must still be exactly 10.
    EnterScene("InGame");
    EXPECT_EQ(GameTimer::Instance(), timer);
    EXPECT_FLOAT_EQ(timer->curTime, 10);
}

}  // namespace
