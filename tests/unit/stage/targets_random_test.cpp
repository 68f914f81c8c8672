/*
 * Checks the random stage's set of targets: which of its eight slots comes out next, where it
 * lands and what meeting it changes. The drawing tests share one path: StartSet builds the set and
 * hides the boxes, the score and sometimes the draw range are written directly, and
 * ActiveRandomNextTarget picks a slot. That order matters, because Init shows slot 0 and puts the
 * range back to its start values. The catnip in slot 1 can be out together with a box, so the
 * helpers treat it apart. The last two tests drive a train into the targets or call the hit
 * handler by hand.
 */
#include <set>

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stage/RandomCatBox.h"
#include "game/stage/RandomCatnip.h"
#include "game/stage/RandomSlowCatBox.h"
#include "game/stage/RandomSpeedCatBox.h"
#include "targets_fixture.h"

using engine::Vector2;

namespace {

// A draw is read back by looking for the one visible box, so the boxes must be hidden before it. A
// box left over from earlier would make ShownBox answer -1.
class RandomMode : public TargetsFixture {
protected:
    // The random stage's set, made at (3.5, 4.5), with every box hidden as after a meeting.
    void StartSet(int goal = 0) {
        // The start place is a cell, not a point, so {3, 4} becomes the cell's centre. The three
        // lists may stay empty because the eight targets do not come from them.
        targets->Init(TargetType::RandomNormal, {}, {}, {}, {3, 4}, goal);
        // A failed ASSERT returns from StartSet alone: the boxes then stay as Init left them and
        // the calling test runs on.
        ASSERT_EQ(targets->targetList.size(), 8u);
        HideBoxes();
    }
    // The catnip keeps its state here, so a test can let it live across several draws and must
    // hide it itself when it has to go.
    void HideBoxes() {
        for (size_t i = 0; i < 8; ++i)
            if (i != TargetManager::kCatnip) Slot(i)->gameObject()->SetActive(false);
    }
    Target* Slot(size_t i) const { return targets->targetList.at(i).get(); }
    // The one box shown, as its slot; -1 if none or several.
    int ShownBox() const {
        int found = -1;
        for (size_t i = 0; i < 8; ++i) {
            if (i == TargetManager::kCatnip || !Shown(Slot(i))) continue;
            // Two boxes out at once give -1 and fail the caller's check, instead of passing for
            // the first one found.
            if (found >= 0) return -1;
            found = static_cast<int>(i);
        }
        return found;
    }
    // Reduces a position to its whole cell, so two targets count as sharing a cell even if they
    // stand at different points in it: (2.5, 4.5) gives (2, 4).
    static Vector2 Cell(const Target* t) {
        const Vector2 p = Pos(t);
        return {std::floor(p.x), std::floor(p.y)};
    }
};

TEST_F(RandomMode, TheSetHoldsEightTargetsInFixedSlots) {
    // The first list names cell (1, 1), yet the targets are expected at the centre of the start
    // cell (4, 2), and still eight of them.
    targets->Init(TargetType::RandomNormal, {{1, 1}}, {5}, {0}, {4, 2}, 30);
    ASSERT_EQ(targets->targetList.size(), 8u);
    EXPECT_NE(At<RandomCatBox>(0), nullptr);
    EXPECT_NE(At<RandomCatnip>(1), nullptr);
    EXPECT_NE(At<RandomSpeedCatBox>(2), nullptr);
    EXPECT_NE(At<RandomSlowCatBox>(3), nullptr);
    for (size_t i = 4; i < 8; ++i) EXPECT_NE(At<RandomCatBox>(i), nullptr) << i;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Pos(Slot(i)), Vector2(4.5f, 2.5f)) << i;
        EXPECT_EQ(Shown(Slot(i)), i == 0) << i;
    }
    // Each level lifts the picture by 0.5, so level 2 gives 1.0. The lift is on the child
    // transform; the target's own position stays at the cell centre.
    EXPECT_FLOAT_EQ(Slot(0)->targetTrans->localPosition().y, 1.0f);  // level 2
    EXPECT_EQ(targets->targetAmountNum, 30);
    EXPECT_EQ(targets->curValancingMin, 40);
    EXPECT_EQ(targets->curValancingMax, 55);
    // The panel counts up, and the stage is cleared only at the goal itself.
    targets->targetCount = 29;
    EXPECT_EQ(targets->targetAmount(), 29);
    EXPECT_FALSE(targets->IsAllClear());
    targets->targetCount = 30;
    EXPECT_TRUE(targets->IsAllClear());
    // The goal is matched by equality, so a count that has gone past it, 31 for a goal of 30, does
    // not report a cleared stage.
    targets->targetCount = 31;
    EXPECT_FALSE(targets->IsAllClear());
}

TEST_F(RandomMode, TheBoxFollowsTheScoresBeforeTheDraw) {
    const int stage = 60001;
    // A record box is due when the next point would equal the record: a record of 15 is met at
    // score 14. The fifth box counts the same way, 9 + 1 = 10. Score 14 leads to a fifth box too,
    // so the first row also shows that the best score goes before it.
    const struct {
        const char* name;
        int level;
        int high, today, stageBest;  // 0: left unset
        int score;
        // The upper end is not drawn, so a range one wide fixes the result: 44 to 45 can give only
        // 44. The scores in those rows are not multiples of 3 or 5, so widening leaves the range
        // as written.
        int min, max;  // the draw range before widening
        int slot;
    } cases[] = {
        {"best score beats the others", 2, 15, 0, 0, 14, 40, 55, TargetManager::kBestScoreBox},
        {"today's best", 2, 0, 12, 0, 11, 40, 55, TargetManager::kTodayBestBox},
        {"stage best", 2, 0, 0, 9, 8, 40, 55, TargetManager::kStageBestBox},
        {"every fifth box", 2, 0, 0, 0, 9, 40, 55, TargetManager::kNumberBox},
        {"no special box below level 2", 1, 15, 0, 0, 14, 44, 45, TargetManager::kRandomBox},
        {"no number box below level 2", 1, 0, 0, 0, 4, 50, 51, TargetManager::kSlowDownBox},
        {"plain box under 45", 2, 0, 0, 0, 7, 44, 45, TargetManager::kRandomBox},
        {"slow-down box from 45", 2, 0, 0, 0, 7, 45, 46, TargetManager::kSlowDownBox},
        {"slow-down box up to 50", 2, 0, 0, 0, 7, 50, 51, TargetManager::kSlowDownBox},
        {"speed-up box over 50", 2, 0, 0, 0, 13, 51, 52, TargetManager::kSpeedUpBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world and records; a record kept from the row before could
        // decide the box here.
        TearDown();
        SetUp();
        GameData::Instance()->stageInfo.id = stage;
        UserInfoManager* user = UserInfoManager::Instance();
        user->SetLevelUpGameLevel(c.level);
        if (c.high) user->UpdateHighScore(stage, c.high);  // also today's and the stage's
        if (c.today) user->UpdateTodayHighScore(stage, c.today);
        if (c.stageBest) user->UpdateStageHighScore(stage, c.stageBest);
        StartSet();
        gm->curScore = c.score;
        // Written after StartSet, because Init sets the range to 40 and 55.
        targets->curValancingMin = c.min;
        targets->curValancingMax = c.max;
        targets->ActiveRandomNextTarget();
        EXPECT_EQ(ShownBox(), c.slot);
    }
}

TEST_F(RandomMode, TheOddsWidenWithTheScore) {
    // A multiple of 5 lowers the minimum by one and a multiple of 3 raises the maximum by one. 0
    // and 15 are both, so 40 to 55 becomes 39 to 56; 7 is neither and changes nothing.
    const struct {
        int score, min, max;
    } cases[] = {{0, 39, 56}, {3, 40, 56}, {5, 39, 55}, {7, 40, 55}, {15, 39, 56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Building the set again restores the range; otherwise the widening of one score would add
        // to that of the next.
        StartSet();
        gm->curScore = c.score;
        targets->ActiveRandomNextTarget();
        EXPECT_EQ(targets->curValancingMin, c.min);
        EXPECT_EQ(targets->curValancingMax, c.max);
        // The rule is also run alone on local values, which tells a wrong rule from a draw that
        // applies it wrongly.
        int min = 40, max = 55;
        TargetManager::LevelingStage(c.score, min, max);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
    }
}

TEST_F(RandomMode, BoxesLandInsideTheLimitsOnRaisedCellsToo) {
    engine::Random::InitState(11);
    // The fractions of the limits are dropped: 3.7 to 7.9 act as 3 to 7, and 1.2 to 3.8 as 1 to 3.
    // With the upper ends left out, that makes four columns and two rows.
    GameData::Instance()->stageInfo.limitLeftDown = {3.7f, 1.2f};
    GameData::Instance()->stageInfo.limitRightUp = {7.9f, 3.8f};
    StartSet();
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 200; ++i) {
        HideBoxes();
        Slot(TargetManager::kCatnip)->gameObject()->SetActive(false);  // a shown catnip would keep its cell
        gm->curScore = 1;                                              // no widening, no special box
        targets->ActiveRandomNextTarget();
        // The kind of box is left to chance, since 40 to 44 gives the plain one, 45 to 50 the
        // slow-down one and 51 to 54 the speed-up one. The placement must hold for whichever came
        // out.
        const int slot = ShownBox();
        ASSERT_GE(slot, 0);
        Target* box = Slot(static_cast<size_t>(slot));
        const Vector2 p = Pos(box);
        EXPECT_EQ(box->transform()->position().z, 0.0f);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        EXPECT_EQ(p, Vector2(x + 0.5f, y + 0.5f));
        cells.insert({x, y});
        EXPECT_FLOAT_EQ(box->targetTrans->localPosition().y, 0.5f * MapManager::Instance()->TileInt(p));
        // Each row up lowers the order by 1000: row 1 gives -1010 and row 2 gives -2010.
        EXPECT_EQ(box->spriteRenderers[0]->sortingOrder(), -1000 * y - 10);
    }
    // x from 3 to 6, y from 1 to 2: the upper limits are never drawn.
    std::set<std::pair<int, int>> all;
    for (int x = 3; x <= 6; ++x)
        for (int y = 1; y <= 2; ++y) all.insert({x, y});
    // Equality checks both directions: a cell outside the limits would be an extra member, and a
    // cell never drawn would be missing.
    EXPECT_EQ(cells, all);
}

TEST_F(RandomMode, CatnipAndBoxNeverShareACell) {
    engine::Random::InitState(3);
    // Two cells only, so every draw that must avoid the other target has one choice.
    GameData::Instance()->stageInfo.limitLeftDown = {1.5f, 4.5f};
    GameData::Instance()->stageInfo.limitRightUp = {3.5f, 5.5f};
    StartSet();
    Target* catnip = Slot(TargetManager::kCatnip);
    int catnipShown = 0, boxBesideCatnip = 0;
    const int rounds = 600;
    for (int i = 0; i < rounds; ++i) {
        HideBoxes();
        // Read before the draw, which may itself bring the catnip out. It tells whether the box
        // had to avoid the catnip or the catnip the box.
        const bool catnipBefore = Shown(catnip);
        gm->curScore = 1;
        targets->ActiveRandomNextTarget();
        const int slot = ShownBox();
        ASSERT_GE(slot, 0);
        if (!Shown(catnip)) continue;
        EXPECT_NE(Cell(catnip), Cell(Slot(static_cast<size_t>(slot)))) << i;
        if (catnipBefore) {
            ++boxBesideCatnip;
        } else {
            ++catnipShown;
        }
        // Collected every other time it is seen, so both ways of avoiding come up.
        if (i % 2) catnip->gameObject()->SetActive(false);
    }
    // The catnip is hidden after odd rounds, so it outlasts a round only when it is out after an
    // even one. 300 even rounds at one in six give about 50 such cases.
    EXPECT_GT(boxBesideCatnip, 20);
    // One chance in six of showing whenever it is hidden.
    EXPECT_GT(catnipShown, 20);
    // About 50 showings come from the even rounds and 42 from the odd ones where it is still
    // hidden. Some 92 in all lies well inside the bounds of 20 and 200.
    EXPECT_LT(catnipShown, rounds / 3);
}

TEST_F(RandomMode, MeetingBoxesScoresAndCatnipDoesNot) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right);
    StartSet(50);
    UserInfoManager* user = UserInfoManager::Instance();
    const int catnipBefore = user->catnip();

    // Each target in turn is put on the tile in front of the head, the others hidden.
    const auto meet = [&](size_t slot) {
        // The meeting before this one has put a new box on a drawn cell, which could stand in the
        // head's way and be counted as well.
        HideBoxes();
        Slot(TargetManager::kCatnip)->gameObject()->SetActive(false);
        // Worked out at each call, because the head moves one tile further with every meeting.
        const Vector2 next = head->curCoord() + Vector2(1, 0);
        Slot(slot)->ChangePosition(next);
        Slot(slot)->gameObject()->SetActive(true);
        ASSERT_TRUE(Tic());
    };
    meet(TargetManager::kRandomBox);
    EXPECT_EQ(targets->targetCount, 1);
    EXPECT_EQ(gm->curScore, 1);
    EXPECT_EQ(cats->catsList.size(), 2u);
    EXPECT_GE(ShownBox(), 0);  // the next box is out

    meet(TargetManager::kSpeedUpBox);
    EXPECT_EQ(targets->targetCount, 2);
    EXPECT_EQ(gm->curScore, 2);
    // One ticStep comes off here and the slow-down box below gives it back, which ends at maxTic
    // again.
    EXPECT_FLOAT_EQ(gm->tic, GameManager::maxTic - GameManager::ticStep);

    meet(TargetManager::kSlowDownBox);
    EXPECT_EQ(gm->curScore, 3);
    EXPECT_FLOAT_EQ(gm->tic, GameManager::maxTic);

    meet(TargetManager::kCatnip);
    EXPECT_EQ(targets->targetCount, 3);
    EXPECT_EQ(gm->curScore, 3);
    EXPECT_FALSE(Shown(Slot(TargetManager::kCatnip)));
    EXPECT_EQ(user->catnip(), catnipBefore + 1);
    EXPECT_EQ(cats->catsList.size(), 4u);  // catnip adds no cat

    meet(TargetManager::kStageBestBox);  // the special boxes count as plain ones
    EXPECT_EQ(targets->targetCount, 4);
    EXPECT_EQ(gm->curScore, 4);
}

TEST_F(RandomMode, OnlyTheHeadCollects) {
    Train({1.5f, 4.5f}, Direction::Right, 2);
    StartSet();
    // These four slots cover each class in the set; slots 4 to 7 are plain boxes again.
    for (size_t slot : {0u, 1u, 2u, 3u}) {
        Target* t = Slot(slot);
        t->gameObject()->SetActive(true);
        // The handler is called directly with a tail cat's collider, so the result does not depend
        // on the physics step finding the contact.
        t->HitHeadCat(*CatAt(1)->boxCollider);
        EXPECT_TRUE(Shown(t)) << slot;
    }
    EXPECT_EQ(targets->targetCount, 0);
}

}  // namespace
