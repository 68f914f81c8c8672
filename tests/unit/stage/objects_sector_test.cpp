/*
 * Checks how a stage's object sectors are loaded and how the object manager passes tics, map
 * animations, the end of a tutorial and the grand-slam edge on to them. A test lists sector
 * numbers, the manager builds them beneath itself, and the test then calls the manager and looks
 * at the objects it should have reached. One sector can be the animated kind, which the manager
 * also keeps separately for playing map animations. Most tests use fixture sectors; the last one
 * loads the shipped templates instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/GroupTween.h"
#include "game/Tweener/Tween.h"
#include "game/stage/LimitBox.h"
#include "game/stage/ObjectManager.h"
#include "game/stage/ObjectSector.h"
#include "game/stage/ObjectSectorAni.h"
#include "game/stage/TicMoveObject.h"
#include "game/stage/TicTweenObject.h"
#include "game/stage/TouchCoverObject.h"
#include "game/stage/TutorialBox.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using namespace engine;

// Sector 1 (animated): grand-slam edge, tutorial box, a repeating cart, a flag on the beat and two
// map animations (Bridge, Gate). Sector 2: a roof and a pit.
class ObjectSectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/stage/objects");
    }
    void TearDown() override {
        // The world goes first so that no object outlives its resources; the root is then set back
        // and cached templates are dropped, so later tests do not receive fixture data.
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
        Resources::UnloadAll();
    }

    static ObjectManager* Load(std::vector<int> sectors) {
        // Init reads this list, so it has to be set first.
        GameData::Instance()->stageInfo.objectMap = std::move(sectors);
        ObjectManager* manager = SceneManagerOf<ObjectManager>();
        manager->Init(0);
        return manager;
    }
    // The path starts below the manager, for example "Object1/Cart", and names the sector's object
    // first.
    static GameObject* Part(ObjectManager* m, const char* path) { return m->gameObject()->Find(path); }
};

TEST_F(ObjectSectorTest, InitBuildsTheStagesSectorsUnderTheManager) {
    ObjectManager* m = Load({2, 1});
    ASSERT_EQ(m->objectSectors.size(), 2u);
    EXPECT_EQ(m->objectSectors[0]->gameObject()->name(), "Object2");
    EXPECT_EQ(m->objectSectors[1]->gameObject()->name(), "Object1");
    ASSERT_TRUE(m->objSectorAni);
    // The animated sector is second in the list here, so it is recognised by its type and not by
    // its position.
    EXPECT_EQ(m->objSectorAni.get(), m->objectSectors[1].get());

    ObjectSectorAni* ani = m->objSectorAni.get();
    // The cart and the flag.
    EXPECT_EQ(ani->ticObjects.size(), 2u);
    EXPECT_EQ(ani->mapObject.size(), 1u);
    ASSERT_EQ(ani->tutorialBoxes.size(), 1u);
    EXPECT_EQ(ani->tutorialBoxes[0]->gameObject()->name(), "Tutorial");
    ASSERT_EQ(ani->groupTws.size(), 2u);
    EXPECT_EQ(ani->groupTws[0]->gameObject()->name(), "Bridge");

    // Touch objects are set up by their sector: the roof has its fades.
    auto* roof = Part(m, "Object2/Roof")->GetComponent<TouchCoverObject>();
    EXPECT_EQ(roof->tweenAlphas.size(), 1u);
    EXPECT_EQ(roof->sortingOrder, -2000);

    ASSERT_TRUE(ani->grandSlam);
    // The edge is found during set-up but stays hidden until the grand slam calls for it.
    EXPECT_FALSE(ani->grandSlam->activeSelf());
}

TEST_F(ObjectSectorTest, MissingTemplateIsReportedAndTheOthersStillLoad) {
    Log::Capture log;
    ObjectManager* m = Load({1, 99});
    // A missing sector takes up no slot, so later positions in the list can shift against the
    // stage's own list.
    EXPECT_EQ(m->objectSectors.size(), 1u);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_TRUE(log.Contains("Map/ObjectsSector/Object99"));
}

TEST_F(ObjectSectorTest, TicRelayMovesTheCartAndSkipsInactiveObjects) {
    ObjectManager* m = Load({1});
    auto* cart = Part(m, "Object1/Cart")->GetComponent<TicMoveObject>();
    auto* flag = Part(m, "Object1/Flag")->GetComponent<TicTweenObject>();
    std::vector<int> cartPos;
    for (int tic = 1; tic <= 4; ++tic) {
        m->CheckTic(tic);
        // Two seconds pass between tics, enough for the move to finish before the next tic
        // arrives.
        for (int i = 0; i < 8; ++i) FrameLoop::Step(0.25);
        cartPos.push_back(cart->curPosNo);
    }
    // The cart goes back and forth between its two positions, so an even number of tics returns it
    // to its start at x 0.5.
    EXPECT_EQ(cartPos, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_NEAR(cart->transform()->position().x, 0.5f, 1e-4);
    // The flag acted at tic 2 and, not repeating, takes no more tics.
    EXPECT_TRUE(flag->isDoneOnce);
    // Once done, the flag reports itself inactive, and the relay passes over it at tics 3 and 4.
    EXPECT_FALSE(flag->isActive());
    // Its direction was flipped exactly once, by the single action.
    EXPECT_FALSE(flag->isPositive);
}

TEST_F(ObjectSectorTest, MapAnimationNumbersOutsideTheGroupsPlayNothing) {
    ObjectManager* m = Load({2, 1});
    auto* bridge = Part(m, "Object1/Bridge/Plank")->GetComponent<Tweener::Tween>();
    auto* door = Part(m, "Object1/Gate/Door")->GetComponent<Tweener::Tween>();
    struct Case {
        int no;
        bool bridgePlays, doorPlays;
    };
    // Animation numbers count from 1: with two groups, 1 is Bridge and 2 is Gate, while 0, -1 and
    // 3 match nothing. The numbers that play nothing come first, when no tween has yet been
    // started.
    for (const Case& c : {Case{0, false, false}, Case{-1, false, false}, Case{3, false, false},
                          Case{2, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE(c.no);
        // One second lets the animation of the previous case run out, so the checks that follow
        // start from stillness.
        for (int i = 0; i < 60; ++i) FrameLoop::Step(1.0 / 60);
        ASSERT_FALSE(bridge->isPlay());
        ASSERT_FALSE(door->isPlay());
        m->ChangeState(c.no);
        EXPECT_EQ(bridge->isPlay(), c.bridgePlays);
        EXPECT_EQ(door->isPlay(), c.doorPlays);
    }
}

TEST_F(ObjectSectorTest, TutorialEndHidesTheBoxesAndGrandSlamShowsTheEdge) {
    ObjectManager* m = Load({2, 1});
    GameObject* box = Part(m, "Object1/Tutorial");
    GameObject* edge = Part(m, "Object1/GrandSlamEdge");
    // Confirms the box is visible beforehand; otherwise finding it hidden later would prove
    // nothing.
    ASSERT_TRUE(box->activeSelf());
    m->OffTutorial();
    EXPECT_FALSE(box->activeSelf());
    // Sector 2 has no edge and is skipped.
    m->SetGrandSlamEdge();
    EXPECT_TRUE(edge->activeSelf());
}

// The shipped templates: every component type and reference in them must resolve, and each
// sector must find the objects it was authored with.
TEST_F(ObjectSectorTest, ShippedSectorTemplatesLoadCleanly) {
    // Overrides the fixture root chosen in SetUp, so this has to come before Load.
    Resources::SetRoot(PURRADE_RESOURCES_DIR);
    Log::Capture log;
    ObjectManager* m = Load({1, 2, 3});
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // messages themselves.
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    ASSERT_EQ(m->objectSectors.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(m->objectSectors[i]->tutorialBoxes.size(), 1u);
        // The cast is unchecked and relies on the template holding a TutorialBox there. Sector 1
        // opens window 1 and sector 2 window 2.
        EXPECT_EQ(static_cast<TutorialBox*>(m->objectSectors[i]->tutorialBoxes[0].get())->winNo, i + 1);
    }
    // The third sector is the animated one and brings the tic objects, the edge and the map
    // animation together.
    ObjectSector* showcase = m->objectSectors[2].get();
    EXPECT_EQ(m->objSectorAni.get(), showcase);
    EXPECT_EQ(m->objSectorAni->groupTws.size(), 1u);
    EXPECT_EQ(showcase->ticObjects.size(), 2u);
    EXPECT_TRUE(showcase->grandSlam);
    EXPECT_NE(Part(m, "Object3/Dog"), nullptr);
    EXPECT_NE(Part(m, "Object3/Pond")->GetComponent<LimitBox>(), nullptr);
}

}  // namespace
