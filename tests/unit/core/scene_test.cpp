/*
 * Checks when scene loads take effect, which objects survive them, and how queued loads wait for
 * one another. The fixture registers builders for two scenes, A and B, each making two objects
 * with a Marker, and a callback that notes finished loads with their mode. LoadSceneNow applies at
 * once, while LoadScene and LoadSceneAsync take effect in later frame steps, so the tests step the
 * loop before looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

std::vector<std::string> gAwakes;

class Marker : public Behaviour {
protected:
    // Logs "+" if the scene already holds the object named "last" and "-" if not. The builders
    // make "last" at the end, so "a1+" proves that waking waited for the whole scene.
    void Awake() override {
        // The whole scene exists before anything in it wakes.
        gAwakes.push_back(gameObject()->name() + (gameObject()->scene()->Find("last") ? "+" : "-"));
    }
};

bool BuildNamed(Scene&, const std::vector<std::string>& names) {
    for (auto& n : names) GameObject::Create(n)->AddComponent<Marker>();
    return true;
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        gAwakes.clear();
        // Registered after the reset, so that the reset cannot drop the builders or the callback.
        SceneManager::RegisterScene("A", [](Scene& s) { return BuildNamed(s, {"a1", "last"}); });
        SceneManager::RegisterScene("B", [](Scene& s) { return BuildNamed(s, {"b1", "last"}); });
        SceneManager::AddSceneLoaded([this](Scene& s, LoadSceneMode m) {
            loaded.push_back(s.name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        });
    }
    void TearDown() override { World::Reset(); }
    std::vector<std::string> loaded;
};

TEST_F(Scenes, HeldActivationStopsAtNinetyPercent) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"a1+", "last+"}));
    // The false holds back activation until allowActivation is called.
    AsyncOperation op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Single, false);
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    for (int i = 0; i < 5; ++i) FrameLoop::Step(1.0 / 60);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "A");
    // The held scene's objects must stay out of searches, so the old scene's first marker is still
    // the one found.
    EXPECT_EQ(FindObjectOfType<Marker>()->gameObject()->name(), "a1");
    op.allowActivation();
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->Find("a1"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A:single", "B:single"}));
}

TEST_F(Scenes, SurvivorsOutliveSingleLoadsAndAdditiveScenesStack) {
    SceneManager::LoadSceneNow("A");
    GameObject* keep = GameObject::Create("keeper");
    GameObject* keepChild = GameObject::Create("child", keep);
    DontDestroyOnLoad(keepChild);  // takes the whole root along
    SceneManager::LoadScene("B");
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(keep->alive());
    // The survivors move to a scene of their own, which sceneCount leaves out: the 2 expected
    // below are B and the added A.
    EXPECT_EQ(keep->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(keep->activeInHierarchy());

    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    EXPECT_EQ(SceneManager::activeSceneName(), "B");  // additive loads leave the active scene
    // Two markers from each loaded scene; the kept objects carry none.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 4u);

    SceneManager::UnloadSceneAsync("A");
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
    // The unload adds no entry, as the callback reports loads alone.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A:single", "B:single", "A:additive"}));
}

TEST_F(Scenes, UnknownSceneIsReportedAndChangesNothing) {
    SceneManager::LoadSceneNow("A");
    // Set up before the call, so the error is caught whether it is logged there or during the
    // step.
    Log::Capture log;
    AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(op.failed());
    // A failed load does not count as done, so a caller that waits on isDone alone would not
    // notice the end.
    EXPECT_FALSE(op.isDone());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Nowhere"), std::string::npos);
    EXPECT_EQ(SceneManager::activeSceneName(), "A");
}

TEST_F(Scenes, LoadsApplyInOrderBehindAHeldOne) {
    SceneManager::LoadSceneNow("A");
    AsyncOperation held = SceneManager::LoadSceneAsync("B", LoadSceneMode::Single, false);
    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    FrameLoop::StepFrames(3);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);  // the additive load waits behind the held one
    held.allowActivation();
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
    // One step applies both loads in the order asked: B replaces A, then A is added on top. The
    // other way round, the single load would have removed the added scene and left 1.
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
}

}  // namespace
