/*
 * Puts a cat train on a test stage, runs it step by step and checks where the cats end up, which
 * move or death is chosen and how the slide looks frame by frame. SetNextPosCats decides the next
 * step for the train; after that each frame needs StepFrames followed by MoveingCats, which
 * carries the cats along the way. Inputs go in through InputDir before a tic and steer the train
 * when that tic runs. The two tests whose rows are separate runs rebuild the stage before each
 * row.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/Tweener/TweenPosition.h"
#include "game/foundation/GameTime.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCatArrow.h"
#include "train_fixture.h"

using engine::Vector2;

namespace {

class TrainMove : public TrainFixture {};

TEST_F(TrainMove, StepTestByCause) {
    struct Case {
        const char* name;
        Vector2 start;
        Direction dir;
        DyingType cause;
        NextMoveAniState move;  // when allowed
    } cases[] = {
        {"one level up is a jump",
         {2.5f, 2.5f},
         Direction::Right,
         DyingType::Default,
         NextMoveAniState::JumpUp},
        {"one level down is a jump",
         {6.5f, 2.5f},
         Direction::Right,
         DyingType::Default,
         NextMoveAniState::JumpDown},
        {"two levels up is a wall", {2.5f, 5.5f}, Direction::Right, DyingType::HitHigh, {}},
        {"two levels down is a fall", {2.5f, 7.5f}, Direction::Right, DyingType::Falling, {}},
        {"onto the limit is inside",
         {8.5f, 1.5f},
         Direction::Right,
         DyingType::Default,
         NextMoveAniState::Walk},
        {"past the limit before the wall there", {9.5f, 1.5f}, Direction::Right, DyingType::EdgeHit, {}},
        {"past the top limit", {5.5f, 9.5f}, Direction::Up, DyingType::EdgeHit, {}},
        {"past the bottom limit", {5.5f, 0.5f}, Direction::Down, DyingType::EdgeHit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Googletest calls SetUp and TearDown once per test, not per row, so they are called by
        // hand here; the framework's own TearDown then clears up after the last row.
        TearDown();
        SetUp();
        HeadCat* head = Start(c.start, c.dir);
        ASSERT_NE(head, nullptr);
        cats->MakeCat();
        // The follower is on the head's start cell before the step, so it is expected there in
        // both outcomes, while the head moves off only when the step is allowed.
        Cat* tail = CatAt(1);
        const Vector2 step = DirectionUtil::DirToVec(c.dir);
        // Default means that no death was recorded, so the same column gives the expected return
        // value and picks the branch of checks below.
        const bool allowed = c.cause == DyingType::Default;

        EXPECT_EQ(cats->SetNextPosCats(), allowed);
        EXPECT_EQ(head->dyingType, c.cause);
        EXPECT_EQ(GameManager::Instance()->lastDyingType, c.cause);
        EXPECT_EQ(head->catDirection, c.dir);  // faces the way it tried to go, also when dying
        if (allowed) {
            EXPECT_EQ(head->curCoord(), c.start + step);
            EXPECT_EQ(head->lastCoord(), c.start);
            EXPECT_EQ(head->nextMoveAniState, c.move);
            EXPECT_EQ(tail->curCoord(), c.start);
        } else {
            EXPECT_EQ(head->curCoord(), c.start);
            // A failed head step stops the tic: the follower stays put.
            EXPECT_EQ(tail->curCoord(), c.start);
            EXPECT_EQ(tail->lastCoord(), c.start);
        }
        // A fall leaves the head's cell unchanged at this point; fallingVec keeps the direction
        // and nexthigh the level below. At {2.5, 7.5} the head stands on level 2 with level 0
        // ahead: a drop of two is a fall where a drop of one is a jump.
        if (c.cause == DyingType::Falling) {
            EXPECT_EQ(head->fallingVec, (engine::Vector3{step.x, step.y, 0}));
            EXPECT_EQ(head->nexthigh, 0);
            EXPECT_EQ(head->curHigh, 2);
        }
    }
}

TEST_F(TrainMove, JumpsUpAndDownWithBodyHeightAndRepeatedJumpReplays) {
    HeadCat* head = Start({2.5f, 2.5f}, Direction::Right);
    engine::Animator* ani = head->animator.get();
    engine::Transform* body = head->tween_Position->transform();
    // Each beat is one tic: the clip expected right after it begins and the level reached once the
    // slide is over. The run climbs from 0 to 1 to 2, walks level, and comes down the same way.
    struct Beat {
        const char* state;
        int high;
    } beats[] = {{"JumpUpRight", 1},   {"JumpUpRight", 2},   {"WalkRight", 2},
                 {"JumpDownRight", 1}, {"JumpDownRight", 0}, {"WalkRight", 0}};
    int n = 0;
    for (const Beat& b : beats) {
        // The increment happens here, so further down n - 1 is the index of the current beat: the
        // first beat expects x = 3.5 + 0, one tile on from the start at 2.5.
        SCOPED_TRACE(n++);
        ASSERT_TRUE(Tic(1));
        EXPECT_EQ(ani->currentStateName(), b.state);
        // The second of two identical jumps starts its clip again instead of holding the end.
        EXPECT_LT(ani->normalizedTime(), 0.5f);
        // A slide lasts 7.5 frames, so 21 frames are more than enough for head and body to come to
        // rest before the positions are compared.
        for (int i = 0; i < 21; ++i) {
            engine::FrameLoop::StepFrames(1);
            cats->MoveingCats();
        }
        EXPECT_EQ(head->curHigh, b.high);
        EXPECT_NEAR(body->localPosition().y, 0.5f * static_cast<float>(b.high), 1e-4);
        EXPECT_NEAR(head->transform()->position().x, 3.5f + static_cast<float>(n - 1), 1e-4);
    }
}

TEST_F(TrainMove, SlideTakesAnEighthOfASecond) {
    HeadCat* head = Start({5.5f, 4.5f}, Direction::Up);
    cats->SetNextPosCats();
    std::vector<float> ys;
    for (int i = 0; i < 9; ++i) {
        engine::FrameLoop::StepFrames(1);
        cats->MoveingCats();
        ys.push_back(head->transform()->position().y);
    }
    // Linear curve: 8/60 per frame of the way; done and clamped by the curve after 7.5 frames.
    EXPECT_NEAR(ys[0], 4.5f + 8.0f / 60, 1e-4);
    EXPECT_NEAR(ys[3], 4.5f + 32.0f / 60, 1e-4);
    EXPECT_NEAR(ys[8], 5.5f, 1e-4);
}

TEST_F(TrainMove, EveryCatSlidesAlikeInSlowedTime) {
    UserInfoManager::Instance()->AddCatIDs(1);
    HeadCat* head = Start({5.5f, 4.5f}, Direction::Right);
    ASSERT_TRUE(Tic());
    cats->MakeCat();
    Cat* tail = CatAt(1);
    GameTime::SetTimeScale(0.5f);
    cats->SetNextPosCats();
    // Two frames keep the slide unfinished: even at full speed they would cover only 16/60 of the
    // way. Once both cats had arrived, equal values would prove nothing.
    for (int i = 0; i < 2; ++i) {
        engine::FrameLoop::StepFrames(1);
        cats->MoveingCats();
    }
    GameTime::SetTimeScale(1);
    EXPECT_GT(head->movingLerpValue, 0.0f);
    EXPECT_FLOAT_EQ(tail->movingLerpValue, head->movingLerpValue);
}

TEST_F(TrainMove, InputRulesWithinOneTic) {
    struct Case {
        const char* name;
        std::vector<Direction> firstTic, secondTic;
        Vector2 afterFirst, afterSecond;
        // Degrees counter-clockwise from pointing right: Up is 90, Left 180 and Down 270.
        float arrowAngle;  // after the last input
    } cases[] = {
        {"reversal ignored, a later turn applies",
         {Direction::Left},
         {Direction::Up},
         {8.5f, 5.5f},
         {8.5f, 6.5f},
         90},
        {"the last input wins", {Direction::Up, Direction::Down}, {}, {7.5f, 4.5f}, {7.5f, 3.5f}, 270},
        {"a reversal as last input loses the turn before it",
         {Direction::Up, Direction::Left},
         {},
         {8.5f, 5.5f},
         {9.5f, 5.5f},
         180},
        {"turning back onto the course changes nothing",
         {Direction::Up, Direction::Right},
         {},
         {8.5f, 5.5f},
         {9.5f, 5.5f},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        HeadCat* head = Start({7.5f, 5.5f}, Direction::Right);
        // Only the last input before a tic counts, and it is judged against the current course.
        // With Up then Left on a course to the right, Left replaces Up and is then dropped as a
        // reversal, so the head goes straight on to {8.5, 5.5}.
        for (Direction d : c.firstTic) cats->InputDir(d);
        ASSERT_TRUE(Tic());
        EXPECT_EQ(head->curCoord(), c.afterFirst);
        for (Direction d : c.secondTic) cats->InputDir(d);
        ASSERT_TRUE(Tic());
        EXPECT_EQ(head->curCoord(), c.afterSecond);
        // The arrow shows every input, a reversal too.
        const float z = head->objArrow->transform()->localEulerAngles().z;
        // An angle may be reported as negative, so -90 becomes 270 before it is compared.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), c.arrowAngle, 1e-3);
    }
}

// The arrow stands beside the head from the start and on every turn: its slide starts clear of
// the face and ends on the tile ahead, where a target (drawn on a later layer) shows over it.
TEST_F(TrainMove, ArrowStaysBesideTheHeadAndUnderTargets) {
    HeadCat* head = Start({7.5f, 5.5f}, Direction::Up);
    ASSERT_TRUE(head->objArrow && head->objArrow->twPos);
    for (auto [dir, end] :
         {std::pair{Direction::Up, Vector2{0, 1}}, std::pair{Direction::Left, Vector2{-1, 0}},
          std::pair{Direction::Down, Vector2{0, -1}}}) {
        SCOPED_TRACE(static_cast<int>(dir));
        if (dir != Direction::Up) cats->InputDir(dir);
        const engine::Vector3 from = head->objArrow->twPos->_fromPosition;
        EXPECT_GE(Vector2(from.x, from.y).Magnitude(), 0.5f) << "the slide starts clear of the face";
        for (int i = 0; i < 30; ++i) engine::FrameLoop::StepFrames(1);
        const engine::Vector3 at = head->objArrow->transform()->localPosition();
        EXPECT_NEAR(at.x, end.x, 1e-4f);
        EXPECT_NEAR(at.y, end.y, 1e-4f);
    }
    // The shipped arrow draws below the targets' layer, so a target on the tile ahead shows.
    std::ifstream file(std::string(PURRADE_RESOURCES_DIR) + "/Effect/Arrow/Arrow.prefab.json");
    // With exceptions switched off, a missing or malformed file gives a discarded value, which the
    // next check turns into a plain test failure.
    const nlohmann::json arrow = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(arrow.is_discarded());
    std::string layer;
    for (const auto& c : arrow["components"])
        if (c["type"] == "SpriteRenderer") layer = c.value("sortingLayer", "");
    // Listed from back to front. The search stops before the last entry, so both Target itself and
    // a name that is not in the list fail the check.
    const std::vector<std::string> layers = {"Default", "Floor", "High", "Target"};
    EXPECT_NE(std::find(layers.begin(), layers.end() - 1, layer), layers.end() - 1) << layer;
}

}  // namespace
