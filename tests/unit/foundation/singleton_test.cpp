#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/SceneChanger.h"

using namespace engine;

namespace singleton_test {

// Counts its updates, so a test sees an unreturned duplicate still running.
class Probe : public MonoSingleton<Probe> {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Defines its own creation step without the base one: found by search only.
class SearchOnly : public MonoSingleton<SearchOnly> {
protected:
    void Awake() override {}
};

// A manager that belongs to its scene.
class StageProbe : public MonoSingleton<StageProbe, SingletonScope::Scene> {};

}  // namespace singleton_test

using singleton_test::Probe;
using singleton_test::SearchOnly;
using singleton_test::StageProbe;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::Step(1.0 / 60);
}

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // "A" places a scene changer and a probe, as a designer may; "B" places nothing.
        SceneManager::RegisterScene("A", [](Scene&) {
            GameObject::Create("a-root");
            GameObject::Create("Changer")->AddComponent<SceneChanger>();
            GameObject::Create("PlacedProbe")->AddComponent<Probe>();
            return true;
        });
        SceneManager::RegisterScene("B", [](Scene&) {
            GameObject::Create("b-root");
            return true;
        });
    }
    void TearDown() override { World::Reset(); }
};

TEST_F(Singletons, LastCreatedWinsAndTheEarlierOneKeepsRunning) {
    Probe* first = GameObject::Create("first")->AddComponent<Probe>();
    Probe* second = GameObject::Create("second")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), second);
    Frames(3);
    EXPECT_TRUE(first->alive());
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(second->updates, 3);
    EXPECT_EQ(Probe::Instance(), second);
}

TEST_F(Singletons, WithoutTheBaseCreationStepTheSearchFindsTheFirstInSceneOrder) {
    SearchOnly* first = GameObject::Create("first")->AddComponent<SearchOnly>();
    GameObject::Create("second")->AddComponent<SearchOnly>();
    EXPECT_EQ(SearchOnly::Instance(), first);
}

TEST_F(Singletons, InstanceBeforeAnyExistsCreatesOneNamedAfterTheType) {
    Probe* made = Probe::Instance();
    EXPECT_EQ(made->gameObject()->name(), "singleton_test.Probe");
    EXPECT_TRUE(made->gameObject()->activeInHierarchy());
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(GameTime::Instance()->gameObject()->name(), "GameTime");
}

TEST_F(Singletons, ADestroyedInstanceIsAbsent) {
    Probe* earlier = GameObject::Create("earlier")->AddComponent<Probe>();
    GameObject* parked = GameObject::Create("parked");
    parked->SetActive(false);
    GameObject::Create("inactive", parked)->AddComponent<Probe>();
    Probe* latest = GameObject::Create("latest")->AddComponent<Probe>();
    ASSERT_EQ(Probe::Instance(), latest);

    // The object goes: the search finds the earlier one, which still runs.
    engine::Destroy(latest->gameObject());
    EXPECT_EQ(Probe::Instance(), earlier);

    // Only the component goes: its object stays, and with no active probe left (the parked one does
    // not count) a new one is made.
    earlier->Destroy();
    Probe* fresh = Probe::Instance();
    EXPECT_NE(fresh, earlier);
    EXPECT_EQ(fresh->gameObject()->name(), "singleton_test.Probe");
    Frames(1);
    EXPECT_NE(SceneManager::GetActiveScene()->Find("earlier"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Find("earlier")->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::Instance(), fresh);
}

TEST_F(Singletons, SurvivingManagerAcrossSceneChangesAndAPlacedOneThatTakesOver) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    SceneChanger* changer = SceneChanger::Instance();
    ASSERT_EQ(changer->gameObject()->name(), "Changer");
    changer->Init();
    Probe* placedProbe = Probe::Instance();
    ASSERT_EQ(placedProbe->gameObject()->name(), "PlacedProbe");

    SceneChanger::ChangeScene("B");
    Frames(61);
    ASSERT_EQ(SceneManager::activeSceneName(), "B");
    EXPECT_EQ(SceneChanger::Instance(), changer);
    EXPECT_TRUE(changer->gameObject()->activeInHierarchy());
    // A scene manager does not survive: the next scene gets its own.
    Probe* madeInB = Probe::Instance();
    EXPECT_NE(madeInB->gameObject()->name(), "PlacedProbe");
    EXPECT_EQ(madeInB->gameObject()->scene(), SceneManager::GetActiveScene());

    // Entering "A" again places a second changer; it takes over and the surviving one stays.
    SceneChanger::ChangeScene("A");
    Frames(61);
    ASSERT_EQ(SceneManager::activeSceneName(), "A");
    SceneChanger* placedAgain = SceneChanger::Instance();
    EXPECT_NE(placedAgain, changer);
    EXPECT_EQ(placedAgain->gameObject()->scene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(changer->alive());
    EXPECT_EQ(FindObjectsOfType<SceneChanger>().size(), 2u);
}

// A scene manager is found only in a loaded scene and, for an object, only in that object's
// scene; every other lookup finds nothing, says so and makes nothing.
TEST_F(Singletons, SceneManagersAreNeverMadeByALookup) {
    SceneManager::RegisterScene("Stage", [](Scene&) {
        GameObject::Create("StageProbe")->AddComponent<StageProbe>();
        GameObject::Create("box");
        return true;
    });
    auto count = [] { return FindObjectsOfType<StageProbe>(true).size(); };
    const std::string missing = "Can't Find " + TypeName<StageProbe>();
    {
        Log::Capture log;
        EXPECT_EQ(StageProbe::Instance(), nullptr);
        EXPECT_EQ(log.errors(), std::vector<std::string>{missing});
        EXPECT_EQ(count(), 0u);
    }

    ASSERT_TRUE(SceneManager::LoadSceneNow("Stage"));
    StageProbe* placed = StageProbe::Instance();
    ASSERT_NE(placed, nullptr);
    GameObject* box = SceneManager::GetActiveScene()->Find("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(StageProbe::Of(*box), placed);

    // An object of another scene loaded beside the stage does not reach the stage's manager.
    ASSERT_TRUE(SceneManager::LoadSceneNow("B", LoadSceneMode::Additive));
    GameObject* other = SceneManager::GetSceneByName("B")->Find("b-root");
    ASSERT_NE(other, nullptr);
    {
        Log::Capture log;
        EXPECT_EQ(StageProbe::Of(*other), nullptr);
        EXPECT_EQ(log.errors(), std::vector<std::string>{missing});
    }

    // Once the stage has gone, nothing is found and nothing made, however often asked.
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    Log::Capture log;
    EXPECT_EQ(StageProbe::Instance(), nullptr);
    EXPECT_EQ(StageProbe::Instance(), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(count(), 0u);
}

TEST_F(Singletons, LoadingWaitsOneSecondOfGameTimeThenOneFrameForActivation) {
    // Frames of 1/60 s until the wait ends, at normal and at half speed.
    for (auto [scale, waitFrames] : {std::pair{1.0f, 60}, std::pair{0.5f, 120}}) {
        SCOPED_TRACE(scale);
        World::Reset();
        SceneManager::RegisterScene("A", [](Scene&) { return GameObject::Create("a-root") != nullptr; });
        SceneManager::RegisterScene("B", [](Scene&) { return GameObject::Create("b-root") != nullptr; });
        ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
        GameObject* old = SceneManager::GetActiveScene()->Find("a-root");
        Time::SetTimeScale(scale);
        SceneChanger::ChangeScene("B");

        Frames(waitFrames - 1);
        EXPECT_FALSE(SceneChanger::Instance()->async.valid());
        EXPECT_EQ(SceneManager::activeSceneName(), "A");

        // The wait ends: the load starts, is read by the end of the frame, and holds there.
        Frames(1);
        EXPECT_TRUE(SceneChanger::Instance()->async.valid());
        EXPECT_FLOAT_EQ(SceneChanger::Instance()->async.progress(), 0.9f);
        EXPECT_EQ(SceneManager::activeSceneName(), "A");
        EXPECT_TRUE(old->alive());

        // Next frame the routine sees 0.9 and lets it replace the scene.
        Frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), "B");
        EXPECT_NE(SceneManager::GetActiveScene()->Find("b-root"), nullptr);
        EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
        EXPECT_EQ(RoutineScheduler::activeCount(), 0u);
    }
}

TEST_F(Singletons, AnUnknownSceneEndsTheRoutineAndKeepsTheCurrentScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    SceneChanger::Instance()->Init();
    Log::Capture log;
    SceneChanger::ChangeScene("Nowhere");
    Frames(62);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(SceneManager::activeSceneName(), "A");
    EXPECT_FALSE(SceneChanger::Instance()->async.valid());
    EXPECT_EQ(RoutineScheduler::activeCount(), 0u);

    // The changer still works afterwards.
    SceneChanger::ChangeScene("B");
    Frames(61);
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
}

}  // namespace
