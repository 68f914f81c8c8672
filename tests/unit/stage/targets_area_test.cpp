/*
 * Tests the timed areas of a stage: how the remaining share of time picks state, colour, flag
 * height and blinking, and what happens when an area is reached or runs out. The targets are made
 * through TargetManager::Init from parallel lists of positions and times. Time then passes either
 * by calling TickingTime on one area or through the manager's DoUpdate, which the tests call
 * themselves because the fixture keeps the GameManager disabled. Stepping frames or tics alone
 * moves cats and tweens but does not use up an area's time.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/Area.h"
#include "game/stage/CameraManager.h"
#include "targets_fixture.h"

using engine::Vector2;

namespace {

class Areas : public TargetsFixture {
protected:
    // Gives null when the target at that index is of another kind, and throws when the index is
    // past the end.
    Area* area(size_t i) const { return At<Area>(i); }
};

// Colours are compared channel by channel with a tolerance, as their floats may differ slightly
// after calculation.
bool SameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

TEST_F(Areas, TheFirstStateIsTheShareOfTheLongestTime) {
    // Longest time 30 s; the shares are 1, 0.667, 0.5, 0.333 and 0.167.
    const struct {
        int time;
        Area::State state;
        engine::Color base;
        float blink;
        bool blinking;
    } cases[] = {
        {30, Area::State::state5, StaticData::baseColor5, 1.0f, false},
        {20, Area::State::state4, StaticData::baseColor4, 0.7f, false},
        {15, Area::State::state3, StaticData::baseColor3, 0.5f, false},
        {10, Area::State::state2, StaticData::baseColor2, 0.3f, true},
        {5, Area::State::state1, StaticData::baseColor1, 0.05f, true},
    };
    std::vector<Vector2> poss;
    std::vector<int> times;
    for (size_t i = 0; i < std::size(cases); ++i) {
        poss.push_back({static_cast<float>(i + 1), 7});
        times.push_back(cases[i].time);
    }
    // The divisor of the shares is the longest time in this list, so a case's state depends on its
    // neighbours: 10 is state2 only because another area has 30.
    targets->Init(TargetType::AreaBase, poss, times, std::vector<int>(poss.size(), 0), {}, 0);
    ASSERT_EQ(targets->targetList.size(), std::size(cases));
    EXPECT_EQ(targets->targetAmountNum, 5);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].time);
        Area* a = area(i);
        const engine::Color want{cases[i].base.r, cases[i].base.g, cases[i].base.b, 0.25f};
        EXPECT_EQ(a->curState, cases[i].state);
        EXPECT_NEAR(a->ReturnTime(), cases[i].time / 30.0f, 1e-5);
        EXPECT_NEAR(a->flagTrans->localPosition().y, cases[i].time / 30.0f, 1e-5);
        EXPECT_TRUE(SameColor(a->areaCoreRend->color(), want));
        EXPECT_FLOAT_EQ(a->twAreaBlinking->_duration, cases[i].blink);
        // Exactly one of the two ground sprites is on: the plain one for states 3 to 5, the
        // blinking one for states 1 and 2.
        EXPECT_EQ(a->areaRend->enabled(), !cases[i].blinking);
        EXPECT_EQ(a->areaBrinkingRend->enabled(), cases[i].blinking);
        EXPECT_EQ(a->twAreaBlinking->isPlay(), cases[i].blinking);
        EXPECT_TRUE(SameColor((cases[i].blinking ? a->areaBrinkingRend : a->areaRend)->color(), want));
        EXPECT_TRUE(a->beforeFlag->enabled());
        EXPECT_FALSE(a->afterFlag->enabled());
    }
    // Row 7: the ground pieces sit a further 7000 lower than the other sprites of their target.
    Area* a = area(0);
    const auto& rends = a->spriteRenderers;
    // Gives the sprite's place in the target's own list, which is subtracted from the order so
    // that sprites of one target never tie.
    const auto index = [&](engine::SpriteRenderer* r) {
        return static_cast<int>(
            std::find_if(rends.begin(), rends.end(), [&](auto& x) { return x.get() == r; }) - rends.begin());
    };
    EXPECT_EQ(a->areaCoreRend->sortingOrder(), -7000 - 10 - index(a->areaCoreRend.get()));
    EXPECT_EQ(a->areaRend->sortingOrder(), -14000 - 10 - index(a->areaRend.get()));
    EXPECT_EQ(a->beforeFlag->sortingOrder(), -14000 - 10 - index(a->beforeFlag.get()));
}

TEST_F(Areas, StatesOnlyMoveDownAsTimePasses) {
    targets->Init(TargetType::AreaBoss1, {{2, 7}}, {10}, {0}, {}, 0);
    Area* a = area(0);
    // The single area has 10 s and is its own longest time. The ticks leave 8, 5, 3.5, 1.5 and 0.5
    // s, that is shares of 0.8, 0.5, 0.35, 0.15 and 0.05.
    const struct {
        float tick;
        Area::State state;
    } steps[] = {{2.0f, Area::State::state4},  // exactly 80 % left is no longer "more than 80 %"
                 {3.0f, Area::State::state3},
                 {1.5f, Area::State::state2},
                 {2.0f, Area::State::state1},
                 {1.0f, Area::State::state1}};
    for (const auto& s : steps) {
        EXPECT_FALSE(a->TickingTime(s.tick));
        EXPECT_EQ(a->curState, s.state);
    }
    // An exact comparison works because all the amounts subtracted are exact in binary floating
    // point.
    EXPECT_EQ(a->timeSec, 0.5f);
    EXPECT_TRUE(a->TickingTime(0.5f));  // exactly 0 has run out
}

TEST_F(Areas, AnAreaReachedInTimeIsHeldAndItsTimerStops) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right, 2);  // head on (2.5, 4.5)
    targets->Init(TargetType::AreaBase, {{4, 4}, {8, 8}}, {1, 20}, {0, 0}, {}, 0);
    Area* a = area(0);
    // Leaves 0.05 s of a longest time of 20 s, a share of 0.0025. That is why the flag's rise is
    // later expected to begin below 0.01.
    EXPECT_FALSE(a->TickingTime(0.95f));
    ASSERT_NEAR(a->timeSec, 0.05f, 1e-5);

    // Calls the handler directly with the tail's collider, so no physics frame is needed.
    a->HitHeadCat(*CatAt(1)->boxCollider);  // only the head holds an area
    EXPECT_EQ(targets->targetCount, 0);

    ASSERT_TRUE(Tic());
    ASSERT_TRUE(Tic());
    EXPECT_EQ(head->curCoord(), Vector2(4.5f, 4.5f));
    EXPECT_EQ(targets->targetCount, 1);
    EXPECT_TRUE(a->isClear);
    EXPECT_FALSE(a->col->enabled());
    EXPECT_FALSE(a->beforeFlag->enabled());
    EXPECT_TRUE(a->afterFlag->enabled());
    EXPECT_FALSE(a->areaBrinkingRend->enabled());
    EXPECT_FALSE(a->effect->gameObject()->activeSelf());
    EXPECT_TRUE(a->twFlagPos->_fromPosition.y < 0.01f);
    // The trigger may still be pending or already used up by the change of state, depending on the
    // frames run, so either is accepted.
    EXPECT_TRUE(a->animator->GetTrigger("Clear") || a->animator->currentStateName() == "Clear");
    Frames(30);
    EXPECT_FLOAT_EQ(a->flagTrans->localPosition().y, a->twFlagPos->_toPosition.y);  // the flag has risen

    // A held area ignores the tick: 5 s would otherwise use up the 0.05 s left and report a
    // time-out.
    EXPECT_FALSE(a->TickingTime(5));
    EXPECT_NEAR(a->timeSec, 0.05f, 1e-5);
    EXPECT_EQ(targets->targetAmount(), 1);
    EXPECT_FALSE(targets->IsAllClear());
    EXPECT_FALSE(gm->isClear);
}

TEST_F(Areas, TwoTimeOutsInOneFrameEndTheStageOnce) {
    Train({1.5f, 4.5f}, Direction::Right);
    auto* camObj = engine::GameObject::Create("Camera");
    gm->cameraManager = camObj->AddComponent<CameraManager>();
    // The first two areas have the same second and run out in the same frame. Their share of 1/3
    // makes them blink from the start, which gives the last check something to stop.
    targets->Init(TargetType::AreaBase, {{2, 7}, {6, 8}, {8, 1}}, {1, 1, 3}, {0, 0, 0}, {}, 0);

    engine::Log::Capture log;
    int frames = 0;
    // The limit of 200 frames keeps a stage that never ends from hanging the test.
    while (gm->curState == GameManager::State::Game && frames < 200) {
        engine::FrameLoop::StepFrames(1);
        targets->DoUpdate();
        ++frames;
    }
    ASSERT_EQ(gm->curState, GameManager::State::GameOver);
    EXPECT_EQ(gm->lastDyingType, DyingType::Shocking);
    const auto infos = log.infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "false"), 2);
    // The camera goes to the last area that ran out.
    EXPECT_EQ(gm->cameraManager->lastPos.x, 6.5f);
    EXPECT_EQ(gm->cameraManager->lastPos.y, 8.5f);
    EXPECT_GT(area(2)->timeSec, 0.0f);
    // The game over stops the blinking of every area.
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(area(i)->twAreaBlinking->isPlay()) << i;
}

}  // namespace
