/*
 * Drives tic-counting stage objects by hand and checks when they act, where they end up and when
 * they switch themselves off. A test builds an object, sets its public fields and calls Init, then
 * alternates CheckTic, which may start a tween, with FrameLoop steps, which let that tween run.
 * Both halves are needed: without the frame steps a started leg would not finish, and tics during
 * a leg are not counted. The world is global state, so it is reset before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/stage/TicMoveObject.h"
#include "game/stage/TicTweenObject.h"

namespace {

using namespace engine;

class TicObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
    void TearDown() override { World::Reset(); }

    // The path must not be empty, as its first point becomes the starting position. The tween is
    // added and the fields are filled before Init, so that Init sees a complete object.
    static TicMoveObject* MakeMover(std::vector<Vector3> path, int start, int wait, bool repeat) {
        GameObject* g = GameObject::Create("Mover");
        g->transform()->SetLocalPosition(path.front());
        auto* mover = g->AddComponent<TicMoveObject>();
        g->AddComponent<Tweener::TweenPosition>();
        mover->locationArr = std::move(path);
        mover->startWaitingTics = start;
        mover->waitingTics = wait;
        mover->isRepeat = repeat;
        mover->Init();
        return mover;
    }
    // A tic long enough for any leg of the fixtures to finish before the next one.
    static void LongTic(TicObject* obj, int tic) {
        // Eight steps of 0.25 s give 2 s, while the longest leg here, the 2 units from b to c,
        // takes 2 * 0.38 = 0.76 s.
        obj->CheckTic(tic);
        for (int i = 0; i < 8; ++i) FrameLoop::Step(0.25);
    }
};

struct MoverCase {
    std::string name;
    std::vector<Vector3> path;
    int start, wait;
    bool repeat;
    std::vector<int> posAfterTic;  // curPosNo after each tic
    bool activeAtEnd;
};

TEST_F(TicObjectTest, MoverActsOnItsCountedTicsAlongThePath) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{1, 2, 0};
    // With a start of 3 and a wait of 2, the first leg begins on tic 3 and the second on tic 5,
    // where the path ends and the object goes inactive. Tics 6 to 8 then just repeat the last
    // index.
    const std::vector<MoverCase> cases = {
        {"waits 3 then 2, stops at the end", {a, b, c}, 3, 2, false, {0, 0, 1, 1, 2, 2, 2, 2}, false},
        {"repeating runs back and forth", {a, b}, 1, 1, true, {1, 0, 1, 0, 1, 0, 1}, true},
        {"single leg without repeat", {a, b}, 1, 1, false, {1, 1, 1, 1}, false},
        {"one point never moves", {a}, 1, 1, true, {0, 0, 0}, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        World::Reset();
        TicMoveObject* mover = MakeMover(tc.path, tc.start, tc.wait, tc.repeat);
        std::vector<int> seen;
        for (size_t i = 0; i < tc.posAfterTic.size(); ++i) {
            // The sector hands tics only to active objects.
            if (mover->isActive()) LongTic(mover, static_cast<int>(i) + 1);
            seen.push_back(mover->curPosNo);
            EXPECT_FALSE(mover->isMoving);
        }
        EXPECT_EQ(seen, tc.posAfterTic);
        EXPECT_EQ(mover->isActive(), tc.activeAtEnd);
        const Vector3 at = mover->transform()->localPosition();
        // curPosNo is an index into the path, so the last expected index also gives the expected
        // resting point.
        const Vector3 want = tc.path[static_cast<size_t>(tc.posAfterTic.back())];
        EXPECT_NEAR(at.x, want.x, 1e-4);
        EXPECT_NEAR(at.y, want.y, 1e-4);
    }
}

TEST_F(TicObjectTest, MoverLegLastsDistanceTimesSpeedAndTicsDuringItAreNotCounted) {
    TicMoveObject* mover = MakeMover({{0, 0, 0}, {0, 2, 0}}, 1, 2, true);
    mover->CheckTic(1);
    ASSERT_TRUE(mover->isMoving);
    ASSERT_TRUE(mover->twPos);
    EXPECT_FLOAT_EQ(mover->twPos->_duration, 2 * 0.38f);

    // 0.1 s tics: the 0.76 s leg spans several of them, none of which counts.
    int ticsWhileMoving = 0;
    // The bound of 40 ends the loop if the leg never finishes. At 0.1 s a step, 0.76 s takes about
    // eight steps, hence the minimum of seven below.
    for (int tic = 2; mover->isMoving && tic < 40; ++tic) {
        mover->CheckTic(tic);
        EXPECT_EQ(mover->curTics, 0);
        FrameLoop::Step(0.1);
        ++ticsWhileMoving;
    }
    EXPECT_GE(ticsWhileMoving, 7);
    EXPECT_FALSE(mover->isMoving);
    EXPECT_NEAR(mover->transform()->localPosition().y, 2.0f, 1e-4);

    // Counting resumes from zero after the leg: the way back starts on the second tic.
    mover->CheckTic(100);
    EXPECT_FALSE(mover->isMoving);
    mover->CheckTic(101);
    EXPECT_TRUE(mover->isMoving);
    // The index already names the destination while the leg is still under way.
    EXPECT_EQ(mover->curPosNo, 0);
}

TEST_F(TicObjectTest, RepeatingTweenObjectAlternatesDirectionEveryWait) {
    GameObject* g = GameObject::Create("Flag");
    auto* obj = g->AddComponent<TicTweenObject>();
    auto* tw = g->AddComponent<Tweener::TweenScale>();
    // Each tic below is followed by 0.4 s of frames, so a 0.1 s run is over before the next tic
    // and isPlay marks only the tics that start one.
    tw->_duration = 0.1f;
    obj->startWaitingTics = 2;
    obj->waitingTics = 3;
    obj->isRepeat = true;
    obj->Init();
    ASSERT_EQ(obj->tweens.size(), 1u);

    // The first action waits for the stage's tic count, later ones count tics since the last.
    std::vector<std::string> runs;
    for (int tic = 1; tic <= 11; ++tic) {
        obj->CheckTic(tic);
        if (tw->isPlay()) runs.push_back(std::to_string(tic) + (tw->isBackwards() ? "b" : "f"));
        for (int i = 0; i < 4; ++i) FrameLoop::Step(0.1);
    }
    // The first run is on tic 2, then one follows every 3 tics, flipping direction each time.
    EXPECT_EQ(runs, (std::vector<std::string>{"2f", "5b", "8f", "11b"}));
    EXPECT_TRUE(obj->isActive());
}

TEST_F(TicObjectTest, SingleTweenObjectActsOnceThenGoesInactive) {
    GameObject* g = GameObject::Create("Flag");
    auto* obj = g->AddComponent<TicTweenObject>();
    g->AddComponent<Tweener::TweenScale>();
    obj->startWaitingTics = 1;
    obj->waitingTics = 1;
    obj->Init();
    // isRepeat was left at its default, so one action retires the object. The direction flag flips
    // even though no run back follows.
    obj->CheckTic(1);
    EXPECT_TRUE(obj->isDoneOnce);
    EXPECT_FALSE(obj->isActive());
    EXPECT_FALSE(obj->isPositive);
}

}  // namespace
