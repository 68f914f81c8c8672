/*
 * Tests the kinds of target a train can meet: boxes that add cats, food and its bucket, enemies,
 * and the spirits that fights leave behind. TargetManager::Init builds them from parallel lists
 * whose numbers mean different things for each kind, such as pieces of food or an enemy's points.
 * Most tests then advance the train one tile per Tic and let the physics report the contacts, so
 * the tile distances decide on which tic something must happen. Others call HitHeadCat directly to
 * hand over a collider of their choice. Progress is read from the manager's targetCount and the
 * GameManager's state.
 */
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/stage/CatBox.h"
#include "game/stage/CatGhost.h"
#include "game/stage/EnemyCat.h"
#include "game/stage/Food.h"
#include "game/stage/FoodBucket.h"
#include "game/stage/TailCat.h"
#include "targets_fixture.h"

using engine::Vector2;

namespace {

class TargetKinds : public TargetsFixture {};

TEST_F(TargetKinds, CatBoxesAreMetOneAtATimeAndTheLastAddsNoCat) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right);
    // The boxes are two tiles apart and the first is two tiles from the head, so each pass of the
    // loop below needs exactly two tics.
    targets->Init(TargetType::GarheringCat, {{3, 4}, {5, 4}, {7, 4}}, {0, 0, 0}, {0, 0, 0}, {}, 99);
    ASSERT_EQ(targets->targetList.size(), 3u);
    EXPECT_EQ(targets->targetAmountNum, 3);  // the positions, not the argument
    EXPECT_TRUE(Shown(At<CatBox>(0)));
    EXPECT_FALSE(Shown(At<CatBox>(1)));
    EXPECT_FALSE(Shown(At<CatBox>(2)));

    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tic());
        EXPECT_EQ(targets->targetCount, static_cast<int>(i));  // one tile short
        ASSERT_TRUE(Tic());
        EXPECT_EQ(targets->targetCount, static_cast<int>(i) + 1);
        EXPECT_FALSE(Shown(At<CatBox>(i)));
        // targetAmount is what remains: 3 boxes less the i + 1 already met.
        EXPECT_EQ(targets->targetAmount(), 2 - static_cast<int>(i));
        if (i < 2) {
            EXPECT_TRUE(Shown(At<CatBox>(i + 1)));
            EXPECT_EQ(cats->catsList.size(), i + 2);
            EXPECT_FALSE(targets->IsAllClear());
        }
    }
    EXPECT_TRUE(targets->IsAllClear());
    EXPECT_TRUE(gm->isClear);
    // One head plus one cat for each of the first two boxes; the third ends the stage instead of
    // adding a fourth cat.
    EXPECT_EQ(cats->catsList.size(), 3u);
    EXPECT_EQ(head->curCoord(), Vector2(7.5f, 4.5f));
}

TEST_F(TargetKinds, OnlyTheHeadOpensABox) {
    Train({1.5f, 4.5f}, Direction::Right, 2);
    targets->Init(TargetType::GarheringCat, {{5, 4}}, {0}, {0}, {}, 0);
    CatBox* box = At<CatBox>(0);
    // The tail's collider is passed in by hand, so the refusal comes from the box itself and not
    // from a missed contact.
    box->HitHeadCat(*CatAt(1)->boxCollider);
    EXPECT_EQ(targets->targetCount, 0);
    EXPECT_TRUE(Shown(box));
}

// A box reports to the manager of its own scene: one in a scene without a stage reaches none,
// says so, and neither counts for the stage nor makes a manager of its own.
TEST_F(TargetKinds, ABoxOfAnotherSceneReachesNoManager) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right);
    targets->Init(TargetType::GarheringCat, {{5, 4}}, {0}, {0}, {}, 0);
    engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {
        engine::GameObject::Create("StrayBox")->AddComponent<CatBox>();
        return true;
    });
    // The additive mode keeps the stage loaded, so its manager exists while the stray box looks
    // for one in its own scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Elsewhere", engine::LoadSceneMode::Additive));
    CatBox* stray =
        engine::SceneManager::GetSceneByName("Elsewhere")->Find("StrayBox")->GetComponent<CatBox>();
    ASSERT_NE(stray, nullptr);
    engine::Log::Capture log;
    stray->HitHeadCat(*head->boxCollider);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find TargetManager"});
    EXPECT_EQ(targets->targetCount, 0);
    // Hidden objects are included in the search, so a manager made on the quiet would be counted
    // too.
    EXPECT_EQ(engine::FindObjectsOfType<TargetManager>(true).size(), 1u);
    EXPECT_FALSE(gm->isClear);

    // The stage's own box still reports to the stage.
    At<CatBox>(0)->HitHeadCat(*head->boxCollider);
    EXPECT_EQ(targets->targetCount, 1);
}

TEST_F(TargetKinds, TargetsSitOnTheirTileRaisedAndSortedByRow) {
    targets->Init(TargetType::GarheringCat, {{4, 2}, {1, 6}}, {0, 0}, {0, 0}, {}, 0);
    CatBox* raised = At<CatBox>(0);
    EXPECT_EQ(Pos(raised), Vector2(4.5f, 2.5f));
    EXPECT_EQ(raised->gameObject()->parent(), targets->gameObject());
    // Two levels lift the target by 1.0, that is 0.5 a level. Only the inner transform rises; the
    // root stays on the tile centre, as checked above.
    EXPECT_FLOAT_EQ(raised->targetTrans->localPosition().y, 1.0f);  // level 2
    EXPECT_FLOAT_EQ(At<CatBox>(1)->targetTrans->localPosition().y, 0.0f);
    ASSERT_FALSE(raised->spriteRenderers.empty());
    for (size_t k = 0; k < raised->spriteRenderers.size(); ++k)
        EXPECT_EQ(raised->spriteRenderers[k]->sortingOrder(), -2000 - 10 - static_cast<int>(k));
    EXPECT_EQ(At<CatBox>(1)->spriteRenderers[0]->sortingOrder(), -6000 - 10);
}

TEST_F(TargetKinds, EachCatWithoutFoodTakesOnePieceWhileAnyIsLeft) {
    Train({1.5f, 4.5f}, Direction::Right, 3);  // head on (3.5, 4.5)
    // For food the second list holds the pieces at each source, here 1 and 5, followed by the
    // bucket's tile and the number of deliveries the level asks for.
    targets->Init(TargetType::Food, {{5, 4}, {7, 4}}, {1, 5}, {0, 0}, {2, 8}, 4);
    ASSERT_EQ(targets->targetList.size(), 2u);  // the bucket is not a target
    EXPECT_EQ(targets->targetAmountNum, 4);     // the level's count, not the sources
    EXPECT_TRUE(targets->IsThereFood());
    Food* one = At<Food>(0);
    Food* five = At<Food>(1);
    EXPECT_EQ(five->foodAmount, 5);

    // Six tics take the head from 3.5 to 9.5, the right limit of the map, and the last tail from
    // 1.5 to 7.5, just onto the second source.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tic());  // the whole train has passed both
    EXPECT_EQ(one->foodAmount, 0);
    EXPECT_TRUE(one->isClear);
    EXPECT_FALSE(one->expression->activeSelf());
    // The head took the single piece and passed the second source carrying it.
    EXPECT_EQ(five->foodAmount, 3);
    EXPECT_FALSE(five->isClear);
    EXPECT_TRUE(five->expression->activeSelf());
    for (size_t c = 0; c < 3; ++c) EXPECT_TRUE(CatAt(c)->isBitingFood) << c;
    // The bucket on row 8 was never touched, and picking food up does not count by itself.
    EXPECT_EQ(targets->targetCount, 0);
}

TEST_F(TargetKinds, EveryDeliveryCountsAndTheBucketShowsAtMostItsFish) {
    Train({1.5f, 4.5f}, Direction::Right, 2);  // head on (2.5, 4.5)
    targets->Init(TargetType::Food, {{1, 8}}, {3}, {0}, {4, 4}, 2);
    auto* bucket = targets->gameObject()->GetComponentInChildren<FoodBucket>(true);
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(Pos(bucket), Vector2(4.5f, 4.5f));
    const size_t fish = bucket->fishTransArr.size();
    // The checks below read the first two fish, so the prefab must have at least two.
    ASSERT_GE(fish, 2u);
    for (auto& r : bucket->fishTransArr) EXPECT_FALSE(r->enabled());

    CatAt(1)->BiteFood(true);  // only the tail carries food: the head passes without a delivery
    // The bucket is at x = 4.5. After two tics the head is on it with nothing to give; the tail,
    // one tile behind, arrives on the third.
    ASSERT_TRUE(Tic());
    ASSERT_TRUE(Tic());
    EXPECT_EQ(targets->targetCount, 0);
    ASSERT_TRUE(Tic());
    EXPECT_EQ(targets->targetCount, 1);
    EXPECT_FALSE(CatAt(1)->isBitingFood);
    EXPECT_TRUE(bucket->fishTransArr[0]->enabled());
    EXPECT_FALSE(bucket->fishTransArr[1]->enabled());
    EXPECT_TRUE(bucket->ani->GetTrigger("Good") || bucket->ani->currentStateName() == "Good");

    // The loop makes fish + 1 deliveries, which with the tail's own makes fish + 2. The count
    // keeps them all, while foodAmount stops at the number of fish sprites.
    for (size_t i = 1; i < fish + 2; ++i) bucket->PutFood(bucket->transform()->position());
    EXPECT_EQ(targets->targetCount, static_cast<int>(fish) + 2);
    EXPECT_EQ(bucket->foodAmount, static_cast<int>(fish));
    for (auto& r : bucket->fishTransArr) EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(targets->IsAllClear());
}

TEST_F(TargetKinds, EveryCatFightingLosesAPointAndLeavesASpirit) {
    // A fixed seed keeps any random choice made during the fight the same from run to run.
    engine::Random::InitState(7);
    Train({1.5f, 4.5f}, Direction::Right, 2);  // head on (2.5, 4.5)
    // For fights the second list holds the enemy's points. The 9 has no effect, as the second
    // check below shows.
    targets->Init(TargetType::Fight, {{4, 4}, {8, 6}}, {2, 9}, {0, 0}, {}, 0);
    EnemyCat* first = At<EnemyCat>(0);
    EnemyCat* second = At<EnemyCat>(1);
    EXPECT_EQ(first->catHP, 2);
    EXPECT_EQ(second->catHP, 2);  // every enemy takes the first position's points
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));

    ASSERT_TRUE(Tic());
    ASSERT_TRUE(Tic());  // the head reaches the enemy
    // A cat at 0 points is still in the game; it is the next fight that it cannot survive.
    EXPECT_EQ(CatAt(0)->catHP, 0);
    EXPECT_EQ(first->catHP, 1);
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(CountUnderManager<CatGhost>(), 1u);
    ASSERT_TRUE(Tic());  // then the tail
    EXPECT_EQ(CatAt(1)->catHP, 0);
    EXPECT_EQ(CountUnderManager<CatGhost>(), 2u);
    // Its 2 points went to the head and the tail, one each, so it is beaten, counted and replaced
    // by the second enemy.
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(targets->targetCount, 1);
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(gm->curState, GameManager::State::Game);
}

TEST_F(TargetKinds, ACatWithNoPointLeftEndsTheStageAndSendsNoSpirit) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right);
    targets->Init(TargetType::Fight, {{3, 4}}, {3}, {0}, {}, 0);
    // Set after the train is built and before any contact, so the very first fight finds the head
    // with nothing to lose.
    head->catHP = 0;
    ASSERT_TRUE(Tic());
    ASSERT_TRUE(Tic());
    EXPECT_EQ(gm->curState, GameManager::State::GameOver);
    EXPECT_EQ(gm->lastDyingType, DyingType::Shocking);
    EXPECT_EQ(CountUnderManager<CatGhost>(), 0u);
    // The enemy still pays its point for the contact, from 3 to 2, even though the cat loses the
    // game.
    EXPECT_EQ(At<EnemyCat>(0)->catHP, 2);
}

TEST_F(TargetKinds, ASpiritRestsWhereItRanAndGivesAPointBack) {
    HeadCat* head = Train({1.5f, 4.5f}, Direction::Right);
    head->catHP = 0;
    // The end point (3.2, 4.9) lies on tile (3, 4), so the spirit should settle on the centre
    // (3.5, 4.5) and not where it was sent.
    targets->RunningSpirit({8.5f, 8.5f, 0}, {3.2f, 4.9f, 0});
    auto* ghost = targets->gameObject()->GetComponentInChildren<CatGhost>(true);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->col2D->enabled());  // no pick-up while running
    EXPECT_EQ(Pos(ghost), Vector2(8.5f, 8.5f));
    // No tic is made here, so the head stays at 1.5 while the spirit runs. Two tics then bring it
    // to 3.5.
    Frames(90);
    EXPECT_TRUE(ghost->col2D->enabled());
    EXPECT_EQ(Pos(ghost), Vector2(3.5f, 4.5f));  // the tile centre of the end point

    ASSERT_TRUE(Tic());
    ASSERT_TRUE(Tic());
    EXPECT_EQ(head->catHP, 1);
    EXPECT_FALSE(ghost->gameObject()->activeSelf());
}

TEST_F(TargetKinds, ContactsFromAnythingButACatAreIgnored) {
    Train({1.5f, 4.5f}, Direction::Right);
    targets->Init(TargetType::Food, {{3, 8}}, {2}, {0}, {5, 8}, 1);
    Food* food = At<Food>(0);
    auto* bucket = targets->gameObject()->GetComponentInChildren<FoodBucket>(true);
    // Start and end are the same point, as this test only needs a spirit to exist.
    targets->RunningSpirit({1.5f, 8.5f, 0}, {1.5f, 8.5f, 0});
    auto* ghost = targets->gameObject()->GetComponentInChildren<CatGhost>(true);
    // An enemy beside them, made by hand: its trigger is the stranger's contact.
    auto* enemyObj = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Target/EnemyCat"),
                                         targets->gameObject());
    auto* enemy = enemyObj->GetComponent<EnemyCat>();
    enemy->catHP = 2;
    enemy->Init(4.5f);

    // The stranger's collider is a real trigger, so the handlers must refuse it for not belonging
    // to a cat.
    engine::Collider2D& notACat = *enemyObj->GetComponent<engine::Collider2D>();
    food->HitHeadCat(notACat);
    bucket->HitHeadCat(notACat);
    ghost->HitHeadCat(notACat);
    // The enemy gets the food's collider instead, since its own would not be a stranger to it.
    enemy->HitHeadCat(*food->GetComponent<engine::Collider2D>());
    EXPECT_EQ(food->foodAmount, 2);
    EXPECT_EQ(targets->targetCount, 0);
    EXPECT_TRUE(ghost->gameObject()->activeSelf());
    EXPECT_EQ(enemy->catHP, 2);
    // The one spirit is the one made above; a fight accepted by mistake would have added another.
    EXPECT_EQ(CountUnderManager<CatGhost>(), 1u);
}

TEST_F(TargetKinds, AnUnknownKindMakesNothing) {
    engine::Log::Capture log;
    // The arguments are otherwise valid, with one position and an amount of 5, so the empty list
    // and the amount of 0 are due to the kind alone.
    targets->Init(TargetType::SpeedUp, {{3, 4}}, {1}, {0}, {}, 5);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Wrong Target"});
    EXPECT_TRUE(targets->targetList.empty());
    EXPECT_EQ(targets->targetAmountNum, 0);
    EXPECT_EQ(targets->gameObject()->childCount(), 0u);
}

}  // namespace
