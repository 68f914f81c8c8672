/*
 * Drives a train of cats beat by beat and checks how cats join, draw, collide, die and react to
 * targets. Tic picks the next tiles, starts the animations and lets the cats slide; Steps runs the
 * same slide without a new beat, for effects that need time. Index 0 of the cat list is the head,
 * and higher indexes run towards the tail. MakeCat comes after a Tic in these tests, because the
 * newcomer takes the tile the last cat has just left.
 */
#include <set>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/stage/Emotion.h"
#include "game/stage/GameManager.h"
#include "train_fixture.h"

using engine::Vector2;

namespace {

// Records the tail cats the head runs into.
class ContactProbe : public engine::Behaviour {
public:
    std::vector<engine::Ref<Cat>> hits;
    // Contacts with anything that has no TailCat component are passed over, so the list holds tail
    // cats alone, one entry for each contact begun.
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (auto* tail = other.gameObject()->GetComponent<TailCat>()) hits.emplace_back(tail);
    }
};

class TrainCats : public TrainFixture {
protected:
    // The facing-down head picture, whose authored order is 1.
    static int HeadOrder(Cat* cat) {
        // The same path is looked up in the leader, the tail cats and the balloon, so their orders
        // can be compared directly. It names the facing-down picture whichever way the cat is
        // walking.
        return cat->gameObject()
            ->Find("Body/Ani/Down/Root/Body/FrontBody/Head")
            ->GetComponent<engine::SpriteRenderer>()
            ->sortingOrder();
    }
    // MoveingCats has to follow each frame, as in Tic, or the cats would stand still while the
    // tweens and timers run on.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::StepFrames(1);
            cats->MoveingCats();
        }
    }
};

TEST_F(TrainCats, JoiningCatsTakeTheirSlotsBodyAndTheTileJustLeft) {
    UserInfoManager* user = UserInfoManager::Instance();
    user->SetFirstCat(1);
    user->AddCatIDs(1);  // the leader's own number: the guide's body
    user->AddCatIDs(3);  // slot 2 stays unowned: a balloon
    HeadCat* head = Start({1.5f, 3.5f}, Direction::Right);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject()->name(), "Navi2");
    // Row 3, line 0: the authored order 1 of the first sprite moves to its row.
    EXPECT_EQ(HeadOrder(head), 1 - 3000 + 100);

    // Body 0 in the fixture is the guide and the other numbers share Navi2. The slot number picks
    // the cat: slot 1 matches the leader and gets the guide's body, slot 2 has no owner and gets a
    // balloon with id 0 and no foods, and slot 3 gets cat 3.
    const struct {
        const char* body;
        int id;
        size_t foods;
    } joins[] = {{"Navi", 1, 4}, {"Balloon1", 0, 0}, {"Navi2", 3, 4}};
    for (size_t i = 0; i < std::size(joins); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tic());
        // Saved before MakeCat, while the last cat is still CatAt(i). As the whole line moves up
        // one tile per tic, each newcomer here joins at the start tile, (1.5, 3.5).
        const Vector2 left = CatAt(i)->lastCoord();
        cats->MakeCat();
        ASSERT_EQ(cats->catsList.size(), i + 2);
        Cat* cat = CatAt(i + 1);
        EXPECT_EQ(cat->gameObject()->name(), joins[i].body);
        EXPECT_EQ(cat->ID(), joins[i].id);
        EXPECT_EQ(cat->biteFoods.size(), joins[i].foods);
        EXPECT_EQ(cat->curCoord(), left);
        // The newcomer stands on its tile at once and does not slide in from elsewhere.
        EXPECT_EQ(Vector2(cat->transform()->position().x, cat->transform()->position().y), left);
        EXPECT_TRUE(cats->isLastCat(cat));
        // Each later cat draws 10 below the one before it on the same row.
        EXPECT_EQ(HeadOrder(cat), 1 - 3000 + 100 - 10 * static_cast<int>(i + 1));
        // A new cat cannot be hit at first. The two checks below place the switch between 23 and
        // 25 frames after joining, around 0.4 s.
        EXPECT_FALSE(cat->boxCollider->enabled());
    }
    Cat* last = CatAt(3);
    Steps(23);  // 0.383 s
    EXPECT_FALSE(last->boxCollider->enabled());
    Steps(2);
    EXPECT_TRUE(last->boxCollider->enabled());

    // From the next tic every cat steps onto the tile of the cat ahead.
    const Vector2 headWas = head->curCoord();
    ASSERT_TRUE(Tic());
    EXPECT_EQ(CatAt(1)->curCoord(), headWas);
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(CatAt(i)->curCoord(), CatAt(i - 1)->lastCoord());
    EXPECT_EQ(cats->GetTailCatLastPos(), last->lastCoord());
}

TEST_F(TrainCats, ChangingRowRedrawsTheCatForItsNewRow) {
    HeadCat* head = Start({5.5f, 4.5f}, Direction::Up);
    const int start = HeadOrder(head);
    // Going up a row takes 1000 off the order, going down adds it, and a step along the row
    // changes nothing. Counted from the start the sums are -1000, -1000, 0 and 1000.
    const struct {
        Direction turn;
        int delta;
    } steps[] = {
        {Direction::Up, -1000}, {Direction::Right, 0}, {Direction::Down, 1000}, {Direction::Down, 1000}};
    int expected = start;
    for (const auto& s : steps) {
        cats->InputDir(s.turn);
        ASSERT_TRUE(Tic());
        expected += s.delta;
        EXPECT_EQ(HeadOrder(head), expected);
    }
}

TEST_F(TrainCats, TightSquareTurnHitsTheFourthTailCat) {
    // The head ends on (4.5, 3.5) after right, up, left and down. The fourth tail cat reaches that
    // tile in the same tic, while the third has just moved on to (5.5, 3.5). With three tail cats
    // the tile is therefore free.
    for (int tails : {3, 4}) {
        SCOPED_TRACE(tails);
        TearDown();
        SetUp();
        UserInfoManager* user = UserInfoManager::Instance();
        for (int id = 1; id <= tails; ++id) user->AddCatIDs(id);
        HeadCat* head = Start({1.5f, 3.5f}, Direction::Right);
        auto* probe = head->gameObject()->AddComponent<ContactProbe>();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(Tic());
            // One cat joins after each of the first tics, so before the turn the line lies
            // straight: the head at x 5.5 and the fourth tail cat at 1.5.
            if (i < tails) cats->MakeCat();
        }
        for (Direction turn : {Direction::Up, Direction::Left, Direction::Down}) {
            cats->InputDir(turn);
            // The last turn is still accepted as a step; the hit shows up while the cats slide,
            // when the colliders touch.
            ASSERT_TRUE(Tic());
        }
        EXPECT_EQ(head->curCoord(), Vector2(4.5f, 3.5f));
        EXPECT_EQ(GameManager::Instance()->lastDyingType,
                  tails == 4 ? DyingType::CatHit : DyingType::Default);
        if (tails == 4) {
            ASSERT_EQ(probe->hits.size(), 1u);
            EXPECT_EQ(probe->hits[0].get(), CatAt(4));
        } else {
            EXPECT_TRUE(probe->hits.empty());
        }
    }
}

TEST_F(TrainCats, DeathByCause) {
    // The state names end in Right because the train walks that way. The last two causes have no
    // death of their own: the cats keep walking and a message is logged.
    struct Case {
        DyingType cause;
        const char* headState;
        bool exclamation;  // on the tail cat
        const char* effect;
    } cases[] = {
        {DyingType::Falling, "FallingRight", true, nullptr},
        {DyingType::Shocking, "ShockingRight", true, nullptr},
        {DyingType::HitHigh, "HitHighRight", true, "bang"},
        {DyingType::EdgeHit, "HitHighRight", false, "bangEdge"},
        {DyingType::CatHit, "AngryRight", false, nullptr},
        {DyingType::Default, "WalkRight", false, nullptr},
        {DyingType::AreaTimeOver, "WalkRight", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        TearDown();
        SetUp();
        UserInfoManager::Instance()->AddCatIDs(1);
        HeadCat* head = Start({5.5f, 4.5f}, Direction::Right);
        ASSERT_TRUE(Tic());
        cats->MakeCat();
        ASSERT_TRUE(Tic());
        Cat* tail = CatAt(1);
        // Capturing starts after the setup, so a match can come only from CatDie and the frames
        // after it.
        engine::Log::Capture log;
        cats->CatDie(c.cause);
        Steps(2);
        EXPECT_EQ(head->animator->currentStateName(), c.headState);
        EXPECT_EQ(tail->animator->currentStateName(), std::string(c.headState));
        EXPECT_EQ(tail->emotion->gameObject()->GetChild(0)->activeSelf(), c.exclamation);
        EXPECT_EQ(log.Contains("Wrong Die"),
                  c.cause == DyingType::Default || c.cause == DyingType::AreaTimeOver);
        // Both effects are checked for each cause, so the one that does not belong must stay off.
        // The null test comes first because a missing name cannot be compared with a string.
        for (auto* fx : {head->bangEff.get(), head->bangEdgeEff.get()}) {
            const bool shown = c.effect && fx->gameObject()->name() == c.effect;
            EXPECT_EQ(fx->gameObject()->activeSelf(), shown) << fx->gameObject()->name();
            if (shown) {
                EXPECT_TRUE(fx->isPlaying());
                EXPECT_EQ(fx->transform()->localPosition(), (engine::Vector3{0.7f, 0.5f, 0}));
            }
        }
    }
}

TEST_F(TrainCats, FallDropsTheHeadOneTileForwardToTheLowerLevel) {
    HeadCat* head = Start({2.5f, 7.5f}, Direction::Up);
    const int order = HeadOrder(head);
    cats->InputDir(Direction::Right);
    // The refused step runs no animation and no frames, so the head is still on its tile when
    // CatDie starts the fall.
    ASSERT_FALSE(Tic(0));
    cats->CatDie(head->dyingType);
    Steps(30);
    EXPECT_EQ(head->dyingType, DyingType::Falling);
    // The body is moved inside the cat: one tile forward in local x, and down to local height 0
    // from the raised cell. The collider's offset follows it by the same tile.
    const engine::Vector3 body = head->tween_Position->transform()->localPosition();
    EXPECT_NEAR(body.x, 1.0f, 1e-4);
    EXPECT_NEAR(body.y, 0.0f, 1e-4);
    EXPECT_EQ(head->boxCollider->offset(), Vector2(1, 0));
    EXPECT_EQ(HeadOrder(head), order);  // only a fall into the row above reorders
}

TEST_F(TrainCats, HitPointsFoodAndSpiritPositions) {
    HeadCat* head = Start({5.5f, 4.5f}, Direction::Right);
    // Reaching 0 is survived; the next damage takes the value to -1, returns false and records the
    // cause of death.
    EXPECT_TRUE(head->DamageCatHP());
    EXPECT_EQ(head->catHP, 0);
    EXPECT_EQ(GameManager::Instance()->lastDyingType, DyingType::Default);
    EXPECT_FALSE(head->DamageCatHP());
    EXPECT_EQ(head->catHP, -1);
    EXPECT_EQ(GameManager::Instance()->lastDyingType, DyingType::Shocking);

    head->BiteFood(true);
    EXPECT_TRUE(head->isBitingFood);
    // The bite is flagged at once but the pictures come later: still hidden after 17 frames, shown
    // after 19, so at about 0.3 s.
    Steps(17);  // 0.283 s
    for (auto& food : head->biteFoods) EXPECT_FALSE(food->gameObject()->activeSelf());
    Steps(2);
    for (auto& food : head->biteFoods) EXPECT_TRUE(food->gameObject()->activeSelf());

    const std::set<std::pair<float, float>> offsets = {
        {-4.5f, -4.5f}, {-3.5f, -3.5f}, {-0.5f, -2.5f}, {2.5f, 2.5f}, {3.5f, 3.5f}};
    std::set<std::pair<float, float>> seen;
    const engine::Vector3 at = head->transform()->position();
    for (int i = 0; i < 200; ++i) {
        // The differences can be compared exactly, since the cat's position and the offsets are
        // halves, which floats hold without rounding. The set must match in full, so each of the
        // five offsets has to turn up in 200 calls and no other may.
        const engine::Vector3 p = head->RandomPosForSpirit();
        seen.insert({p.x - at.x, p.y - at.y});
    }
    EXPECT_EQ(seen, offsets);
}

TEST_F(TrainCats, TargetPopRunsFromHeadToTail) {
    for (int id = 1; id <= 2; ++id) UserInfoManager::Instance()->AddCatIDs(id);
    Start({1.5f, 4.5f}, Direction::Right);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Tic());
        cats->MakeCat();
    }
    cats->MeetTarget();
    // The frame in which each cat's pop starts: 0.05 s apart, three frames at 60 per second.
    std::vector<int> start(3, -1);
    // Frame 0 is read before any frame runs, because the head's pop starts inside MeetTarget
    // itself. The loop goes two frames past the last expected start, at 6.
    for (int frame = 0; frame <= 8; ++frame) {
        if (frame > 0) engine::FrameLoop::StepFrames(1);
        for (size_t i = 0; i < 3; ++i)
            if (start[i] < 0 && CatAt(i)->twMeetTarget->isPlay()) start[i] = frame;
    }
    EXPECT_EQ(start, (std::vector<int>{0, 3, 6}));
}

}  // namespace
