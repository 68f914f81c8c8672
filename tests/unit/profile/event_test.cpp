/*
 * Exercises the event manager of a scene: subscribers run in the order they subscribed, each
 * Update method raises its own event, and a scene change drops the subscribers while the profile
 * lives on. Panels and lambdas add a line to a list when they are called, and the tests compare
 * that list with the calls they expect. The list has to be empty before the raise being checked,
 * or lines from an earlier one would be counted too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/profile/EventManager.h"
#include "tests/unit/profile/ProfileFixture.h"

using namespace engine;

namespace {

// Shared by the panels of all tests here, so SetUp() empties it before each test.
std::vector<std::string> calls;

class Panel : public Behaviour {
public:
    void Refresh() { calls.push_back(name + ".Refresh"); }
    void Other() { calls.push_back(name + ".Other"); }
    // The cast drops the fraction, so a time of 3 is recorded as "b:3" without the decimals
    // std::to_string gives a float.
    void ShowTime(float t) { calls.push_back(name + ":" + std::to_string(static_cast<int>(t))); }
    std::string name;
};

Panel* MakePanel(const std::string& name) {
    auto* p = GameObject::Create(name)->AddComponent<Panel>();
    p->name = name;
    return p;
}

class Events : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        calls.clear();
    }
};

TEST_F(Events, SubscribersRunInOrderAndUnsubscribeRemovesTheLatest) {
    EventManager* events = EventManager::Instance();
    Panel* a = MakePanel("a");
    Panel* b = MakePanel("b");
    auto& e = events->DisplayUpPanel;
    e.Subscribe(a, &Panel::Refresh);
    e.Subscribe(b, &Panel::Refresh);
    e.Subscribe(a, &Panel::Other);
    e.Subscribe(a, &Panel::Refresh);

    // The steps build on each other. An unsubscribe takes away one entry that matches both object
    // and method, searching from the latest: of the two a.Refresh entries the fourth goes first,
    // then the one at the front.
    struct Step {
        std::function<void()> change;
        std::vector<std::string> raised;
    } steps[] = {
        {[] {}, {"a.Refresh", "b.Refresh", "a.Other", "a.Refresh"}},
        {[&] { e.Unsubscribe(a, &Panel::Refresh); }, {"a.Refresh", "b.Refresh", "a.Other"}},
        {[&] { e.Unsubscribe(a, &Panel::Refresh); }, {"b.Refresh", "a.Other"}},
        {[&] { e.Unsubscribe(a, &Panel::Refresh); }, {"b.Refresh", "a.Other"}},  // none left: no change
        {[&] { e.Unsubscribe(b, &Panel::Other); }, {"b.Refresh", "a.Other"}},    // never subscribed
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].change();
        // Cleared after the change and before the raise, so the list holds the calls of this step
        // alone.
        calls.clear();
        events->UpdateUpPanel();
        EXPECT_EQ(calls, steps[i].raised);
    }
}

TEST_F(Events, EachRaiseCallsItsOwnEventWithItsArgument) {
    EventManager* ev = EventManager::Instance();
    std::vector<std::string> heard;
    // The name is captured by value because the parameter is gone by the time the event is raised;
    // heard outlives the raises below and can be captured by reference.
    auto listen = [&](DisplayEvent<>& e, std::string name) {
        e.Subscribe(&e, [&heard, name] { heard.push_back(name); });
    };
    listen(ev->DisplayUpPanel, "UpPanel");
    listen(ev->DisplayStageBtn, "StageBtn");
    listen(ev->DisplayTargetAmount, "TargetAmount");
    listen(ev->DisplayCatnipAmount, "CatnipAmount");
    listen(ev->DisplayHighScore, "HighScore");
    listen(ev->DisplayTodayHighScore, "TodayHighScore");
    listen(ev->DisplayStageHighScore, "StageHighScore");
    listen(ev->DisplayMaxCatAmount, "MaxCatAmount");
    ev->DisplayCurCatAmount.Subscribe(ev,
                                      [&](int n) { heard.push_back("CurCatAmount " + std::to_string(n)); });
    ev->DisplayGameTime.Subscribe(ev, [&](float t) { heard.push_back("GameTime " + std::to_string(t)); });

    // The float text is built with the same std::to_string call as in the subscriber, so the test
    // does not depend on how many decimals it prints.
    struct Case {
        std::function<void()> raise;
        std::string heard;
    } cases[] = {
        {[&] { ev->UpdateUpPanel(); }, "UpPanel"},
        {[&] { ev->UpdateStageBtn(); }, "StageBtn"},
        {[&] { ev->UpdateTargetAmount(); }, "TargetAmount"},
        {[&] { ev->UpdateCatnipAmount(); }, "CatnipAmount"},
        {[&] { ev->UpdateHighScore(); }, "HighScore"},
        {[&] { ev->UpdateTodayHighScore(); }, "TodayHighScore"},
        {[&] { ev->UpdateStageHighScore(); }, "StageHighScore"},
        {[&] { ev->UpdateMaxCatAmount(); }, "MaxCatAmount"},
        {[&] { ev->UpdateCurCatAmount(7); }, "CurCatAmount 7"},
        {[&] { ev->UpdateGametime(12.5f); }, "GameTime " + std::to_string(12.5f)},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.raise();
        // Comparing the whole list also shows that no other event was raised along with the
        // expected one.
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(Events, RaisingWithoutSubscribersOrAfterASubscriberDiedDoesNothing) {
    EventManager* events = EventManager::Instance();
    events->UpdateGametime(3);  // no timer panel in this scene
    Panel* a = MakePanel("a");
    Panel* b = MakePanel("b");
    events->DisplayGameTime.Subscribe(a, &Panel::ShowTime);
    events->DisplayGameTime.Subscribe(b, &Panel::ShowTime);
    // No frame runs between the destruction and the raise, so the dead panel has to be skipped at
    // once, and b, which subscribed after it, must still be called.
    engine::Destroy(a->gameObject());
    events->UpdateGametime(3);
    EXPECT_EQ(calls, std::vector<std::string>{"b:3"});
}

TEST_F(Events, ANewSceneStartsWithoutSubscribersWhileTheProfileRaisesIntoIt) {
    // The scenes are built empty, so the only subscribers are the ones added by this test.
    SceneManager::RegisterScene("Lobby", [](Scene&) { return true; });
    SceneManager::RegisterScene("InGame", [](Scene&) { return true; });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lobby"));
    UserInfoManager* profile = StartProfile();
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    Ref<EventManager> first = EventManager::Instance();
    first->DisplayUpPanel.Subscribe(MakePanel("lobbyPanel"), &Panel::Refresh);

    ASSERT_TRUE(SceneManager::LoadSceneNow("InGame"));
    FrameLoop::StepFrames(1);
    EXPECT_FALSE(first) << "the lobby's manager ended with its scene";
    EventManager* second = EventManager::Instance();
    // The new manager must not inherit lobbyPanel's subscription.
    EXPECT_EQ(second->DisplayUpPanel.count(), 0u);
    EXPECT_EQ(UserInfoManager::Instance(), profile);

    second->DisplayUpPanel.Subscribe(MakePanel("stagePanel"), &Panel::Refresh);
    calls.clear();
    // The profile was started in the lobby, yet resuming must reach the manager of the current
    // scene: only stagePanel may answer.
    profile->OnApplicationPause(false);
    EXPECT_EQ(calls, std::vector<std::string>{"stagePanel.Refresh"});
}

}  // namespace
