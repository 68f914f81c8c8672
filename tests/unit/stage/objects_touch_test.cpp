/*
 * Checks how stage objects react when a cat or a moving cart enters their trigger: a fading cover,
 * a gate, a stray cat, a pit and a tutorial box. Tests build the object in an empty world, park
 * the train far away, then teleport one participant onto the trigger and step a frame so that the
 * physics reports the contact. Most of them send a tail cat in first, to show that only the head
 * sets the object off. Positions, contacts and tweens advance only through FrameLoop, so the
 * number of frames stepped between two moves is part of what is tested.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenRotation.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/LimitBox.h"
#include "game/stage/ObjectCat.h"
#include "game/stage/TailCat.h"
#include "game/stage/TicMoveObject.h"
#include "game/stage/TouchCoverObject.h"
#include "game/stage/TouchTweenObject.h"
#include "game/stage/TutorialBox.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using namespace engine;

class TouchObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
    void TearDown() override { World::Reset(); }

    static BoxCollider2D* AddTrigger(GameObject* g, Vector2 size) {
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    }
    // Cats parked apart, so that they never touch each other; the train is registered in order.
    static std::vector<GameObject*> MakeTrain(int length) {
        std::vector<GameObject*> cats;
        for (int i = 0; i < length; ++i) {
            GameObject* g = GameObject::Create(i == 0 ? "Head" : "Tail" + std::to_string(i));
            // The cast gives both branches of the conditional the common type Cat*, which HeadCat*
            // and TailCat* would not find by themselves.
            Cat* cat = i == 0 ? static_cast<Cat*>(g->AddComponent<HeadCat>()) : g->AddComponent<TailCat>();
            AddTrigger(g, {0.5f, 0.5f});
            Park(g, i);
            // Order matters here: the head must come first, and the cover test relies on the cat
            // added last being the end of the train.
            SceneManagerOf<CatManager>()->catsList.emplace_back(cat);
            cats.push_back(g);
        }
        return cats;
    }
    // Slots are 2 units apart and the boxes 0.5 wide, so parked neighbours keep a gap of 1.5. No
    // frame is stepped here, so the departure is noticed only at the next step.
    static void Park(GameObject* g, int slot) { g->transform()->SetPosition({50.0f + 2 * slot, 50, 0}); }
    // The frame after the move delivers the contact, so callers can check the reaction at once.
    static void MoveTo(GameObject* g, Vector3 p) {
        g->transform()->SetPosition(p);
        FrameLoop::Step(1.0 / 60);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::Step(1.0 / 60);
    }
};

// Two sprites at different depths of the tree, so that Init has to find both.
TouchCoverObject* MakeCover(Vector3 at, int yOffset) {
    GameObject* g = GameObject::Create("Roof");
    g->transform()->SetPosition(at);
    auto* cover = g->AddComponent<TouchCoverObject>();
    cover->yOffset = yOffset;
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({1.5f, 1.5f});
    box->SetIsTrigger(true);
    GameObject::Create("Tiles", g)->AddComponent<SpriteRenderer>();
    GameObject::Create("Chimney", GameObject::Create("Top", g))->AddComponent<SpriteRenderer>();
    // Init collects the sprites below the object, so the children must be in place first.
    cover->Init();
    return cover;
}

TEST_F(TouchObjectTest, CoverBaseOrderFollowsItsRowTruncatedTowardZero) {
    struct Case {
        float y;
        int yOffset;
        int order;
    };
    // The row is cut to an integer before yOffset is added, and the sum is multiplied by -1000.
    // For y = -2.5 that gives -2 and so 2000, where rounding down would give 3000. For y = -0.5
    // with offset 2 it gives 0 + 2 and so -2000, where cutting the sum 1.5 would give -1000.
    for (const Case& c :
         {Case{3.7f, 0, -3000}, Case{3.7f, 1, -4000}, Case{-2.5f, 0, 2000}, Case{-0.5f, 2, -2000}}) {
        SCOPED_TRACE(c.y);
        TouchCoverObject* cover = MakeCover({0, c.y, 0}, c.yOffset);
        EXPECT_EQ(cover->sortingOrder, c.order);
        ASSERT_EQ(cover->spriteRenderers.size(), 2u);
        for (auto& sr : cover->spriteRenderers) {
            EXPECT_EQ(sr->sortingOrder(), c.order);
            EXPECT_EQ(sr->sortingLayerName(), "CatNFadeBox");
        }
        World::Reset();
    }
}

TEST_F(TouchObjectTest, CoverFadesForTheHeadAndClearsOnlyWhenTheLastCatLeaves) {
    TouchCoverObject* cover = MakeCover({10.5f, 0.5f, 0}, 0);
    ASSERT_EQ(cover->tweenAlphas.size(), 2u);
    const int base = cover->sortingOrder;
    // These are lambdas because the fade changes the sprite between checks; each call reads the
    // current value.
    auto alpha = [&] { return cover->spriteRenderers[1]->color().a; };
    auto order = [&] { return cover->spriteRenderers[1]->sortingOrder(); };

    std::vector<GameObject*> train = MakeTrain(5);
    Frames(2);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // Tail cats coming in first do nothing: only the head fades it.
    MoveTo(train[1], {10.5f, 0.5f, 0});
    Park(train[1], 1);
    // Half a second of frames, the same span in which the head's fade completes below, so a fade
    // started by the tail would show.
    Frames(30);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(order(), base);

    MoveTo(train[0], {10.5f, 0.5f, 0});
    Frames(30);
    EXPECT_NEAR(alpha(), 0.6f, 1e-3);
    // The lift of 500 is half the 1000 between two rows, so a faded cover still sorts below a
    // cover one row further down.
    EXPECT_EQ(order(), base + 500);

    // The head and the next three cats walk through and out: still faded.
    Park(train[0], 0);
    Frames(1);
    // Cats 1 to 3 enter and leave on separate frames. Cat 4 is held back, since its exit is the
    // one that clears the cover.
    for (int i = 1; i < 4; ++i) {
        MoveTo(train[i], {10.5f, 0.5f, 0});
        Park(train[i], i);
        Frames(1);
    }
    Frames(30);
    EXPECT_NEAR(alpha(), 0.6f, 1e-3);
    EXPECT_EQ(order(), base + 500);

    MoveTo(train[4], {10.5f, 0.5f, 0});
    Park(train[4], 4);
    Frames(30);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3);
    EXPECT_EQ(order(), base);
}

TicMoveObject* MakeMover(int id) {
    GameObject* g = GameObject::Create("Cart" + std::to_string(id));
    g->transform()->SetPosition({30, 30, 0});
    // No path is set and Init is not called, because only the ID and the trigger matter to the
    // gate. The start at (30, 30) keeps the cart off the gate until the test moves it.
    auto* mover = g->AddComponent<TicMoveObject>();
    mover->ID = id;
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetIsTrigger(true);
    return mover;
}

TEST_F(TouchObjectTest, ReactiveObjectPlaysForItsMoverOnly) {
    struct Case {
        int reactID;
        int moverID;
        bool plays;
    };
    // A reactID of 0 answers to any mover, here 1 and 7, while 2 turns mover 1 away and accepts
    // mover 2.
    for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{0, 1, true}, Case{0, 7, true}}) {
        SCOPED_TRACE(std::to_string(c.reactID) + " vs " + std::to_string(c.moverID));
        World::Reset();
        GameObject* g = GameObject::Create("Gate");
        auto* gate = g->AddComponent<TouchTweenObject>();
        gate->reactID = c.reactID;
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        auto* door = GameObject::Create("Door", g)->AddComponent<Tweener::TweenRotation>();
        gate->Init();
        ASSERT_EQ(gate->tweens.size(), 1u);
        Frames(1);

        TicMoveObject* mover = MakeMover(c.moverID);
        Log::Capture log;
        MoveTo(mover->gameObject(), {0, 0, 0});
        // The contact is logged even when the IDs differ, so a door that stays still is due to the
        // ID check and not to a missed contact.
        EXPECT_TRUE(log.Contains("Triger  :  Cart" + std::to_string(c.moverID)));
        EXPECT_EQ(door->isPlay(), c.plays);
    }
}

TEST_F(TouchObjectTest, ReactiveObjectIgnoresCats) {
    GameObject* g = GameObject::Create("Gate");
    auto* gate = g->AddComponent<TouchTweenObject>();
    AddTrigger(g, {1, 1});
    auto* door = GameObject::Create("Door", g)->AddComponent<Tweener::TweenRotation>();
    gate->Init();
    std::vector<GameObject*> train = MakeTrain(1);
    Frames(1);
    // The head sets off the other kinds of object in these tests, but a gate reacts to movers, so
    // even this contact must leave the door still.
    MoveTo(train[0], {0, 0, 0});
    EXPECT_FALSE(door->isPlay());
}

TEST_F(TouchObjectTest, ObjectCatRunsOffOnceAtTheHeadsFirstContact) {
    GameObject* g = GameObject::Create("StrayCat");
    g->transform()->SetPosition({0, 0, 0});
    auto* run = GameObject::Create("Body", g)->AddComponent<Tweener::TweenPosition>();
    run->_toPosition = {3, 0, 0};
    run->_duration = 0.5f;
    auto* strayCat = g->AddComponent<ObjectCat>();  // after its tree, as a prefab would be built
    AddTrigger(g, {1, 1});
    Frames(1);
    ASSERT_EQ(strayCat->twPos.get(), run);

    std::vector<GameObject*> train = MakeTrain(2);
    MoveTo(train[1], {0, 0, 0});  // a tail cat does not scare it
    EXPECT_FALSE(run->isPlay());
    Park(train[1], 1);
    MoveTo(train[0], {0, 0, 0});
    EXPECT_TRUE(strayCat->isPlay);
    EXPECT_TRUE(run->isPlay());
    // Sixty frames are one second, twice the 0.5 s run, so isPlay being true after this could only
    // mean a second start.
    Frames(60);
    ASSERT_FALSE(run->isPlay());

    Park(train[0], 0);
    // The frame between leaving and returning makes the return a new contact rather than a
    // continued one.
    Frames(1);
    MoveTo(train[0], {0, 0, 0});
    EXPECT_FALSE(run->isPlay());
}

// Records the game over instead of running the stage's.
class RecordingLimitBox : public LimitBox {
public:
    int gameOvers = 0;
    void DoGameOver() override { ++gameOvers; }
};

TEST_F(TouchObjectTest, LimitBoxEndsTheRunWhenTheHeadTouchesIt) {
    GameObject* g = GameObject::Create("Pit");
    auto* pit = g->AddComponent<RecordingLimitBox>();
    AddTrigger(g, {1, 1});
    int actions = 0;
    pit->CollisionAction = [&] { ++actions; };
    std::vector<GameObject*> train = MakeTrain(2);
    Frames(1);

    MoveTo(train[1], {0, 0, 0});
    EXPECT_EQ(pit->gameOvers, 0);
    Park(train[1], 1);

    // Capturing starts after the tail's visit, so the single line expected, the name of the
    // object, belongs to the head's contact.
    Log::Capture log;
    MoveTo(train[0], {0, 0, 0});
    EXPECT_EQ(pit->gameOvers, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(log.infos(), std::vector<std::string>{"Pit"});
}

TEST_F(TouchObjectTest, TutorialBoxOpensItsWindowOnceForTheHead) {
    // The process id in the name keeps test processes that run side by side from sharing a
    // profile. A folder left over under the same name is removed first, so the seen list starts
    // empty.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("purrade-objects-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Platform::SetDataPath(folder.string());
    Log::SetEcho(false);  // the profile prints its whole record on creation
    UserInfoManager::Instance()->Init();
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetEnabled(false);  // its own set-up and beat stay out of the way
    gm->ChangeStateGame();

    GameObject* g = GameObject::Create("TutorialBox");
    g->AddComponent<TutorialBox>()->winNo = 2;
    AddTrigger(g, {1, 1});
    std::vector<GameObject*> train = MakeTrain(2);
    Frames(1);

    MoveTo(train[1], {0, 0, 0});
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    Park(train[1], 1);

    MoveTo(train[0], {0, 0, 0});
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
    const auto& seen = UserInfoManager::Instance()->listSeenTutorial();
    // winNo counts from 1: window 2 marks the second entry, and the entry before it is filled in
    // as false.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Once seen, walking onto it again leaves the stage running.
    gm->OffTutorial();
    Park(train[0], 0);
    Frames(1);
    MoveTo(train[0], {0, 0, 0});
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    // The checks of this test are all EXPECT, so a failed one still reaches this clean-up. An
    // ASSERT would return early and leave the echo off and the folder behind.
    World::Reset();
    Log::SetEcho(true);
    std::filesystem::remove_all(folder);
}

}  // namespace
