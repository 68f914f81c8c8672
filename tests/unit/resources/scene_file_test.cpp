/*
 * Loads scenes from JSON files and checks what comes out, both for a load held back before
 * activation and for files that cannot be built. The tests step FrameLoop by hand to move
 * SceneManager along, then look at the active scene, its root objects and the World. Waking is
 * observed through gAwakes, a global that Probe appends to, so the fixture empties it before a
 * test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "test_components.h"

using namespace engine;
using restest::gAwakes;
using restest::Probe;

namespace {

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/resources");
        gAwakes.clear();
    }
    void TearDown() override {
        // Scene objects go before the resources, so none of them is left pointing at an unloaded
        // prefab or texture.
        World::Reset();
        Resources::UnloadAll();
    }
};

TEST_F(SceneFiles, HeldLoadBuildsNothingUntilActivated) {
    EXPECT_TRUE(SceneManager::CanLoad("Demo"));
    AsyncOperation op = SceneManager::LoadSceneAsync("Demo", LoadSceneMode::Single, false);
    FrameLoop::StepFrames(3);
    // 0.9 is where a held load waits: three frames pass and progress stays there, neither done nor
    // visible by name.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Demo"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr);
    EXPECT_TRUE(gAwakes.empty());

    op.allowActivation();
    // Activation takes effect in a step, not in the call above, so isDone is checked only after
    // this frame.
    FrameLoop::Step(1.0 / 60);
    ASSERT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_EQ(SceneManager::activeSceneName(), "Demo");
    std::vector<std::string> roots;
    for (GameObject* r : scene->GetRootGameObjects()) roots.push_back(r->name());
    // Compared as an ordered list, so the roots must keep this sequence too.
    EXPECT_EQ(roots, (std::vector<std::string>{"Manager", "Canvas", "Wheel1"}));
    // References name the root first; all of them are set before the first Awake.
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"Manager:Button:3", "Button:Manager:-1", "Wheel1:Hub:-1"}));
    EXPECT_EQ(scene->Find("Wheel1")->transform()->localPosition(), Vector3(5, 5, 0));

    // A copy of a scene object reaches the other roots of the original's scene.
    GameObject* button = scene->Find("Canvas/Panel/Button");
    GameObject* copy = Instantiate(button, button->parent());
    EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), scene->Find("Manager"));
}

TEST_F(SceneFiles, BrokenSceneLoadsEmptyWithItsErrorLine) {
    struct Case {
        const char* scene;
        const char* line;
    };
    const Case cases[] = {
        {"Broken", "Scenes/Broken.scene.json: /roots/1/components/0/target: no object at path 'Fine/Nope'"},
        {"NotJson", "Scenes/NotJson.scene.json: /: not valid JSON: parse error at line 4, column 1"},
        {"HugeNumber",
         "Scenes/HugeNumber.scene.json: /: not valid JSON: number overflow parsing '-1e999' at line 2"},
        {"TooDeep", "Scenes/TooDeep.scene.json: /roots/1/children/0/children/0"},
    };
    // Lines are matched as substrings, which lets the TooDeep case give only the path and leave
    // the wording after it open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Log::Capture log;
        SceneManager::LoadScene(c.scene);
        FrameLoop::Step(1.0 / 60);
        // A mismatch ends the test here, because the indexing below needs both entries.
        ASSERT_EQ(log.errors().size(), 2u);
        EXPECT_NE(log.errors()[0].find(c.line), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[1].find("failed to build"), std::string::npos);  // SceneManager's own line
        // A scene that fails to build still becomes the active one, with no roots and no
        // behaviours.
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
        EXPECT_EQ(World::behaviourCount(), 0u);
        EXPECT_TRUE(gAwakes.empty());
    }
}

}  // namespace
