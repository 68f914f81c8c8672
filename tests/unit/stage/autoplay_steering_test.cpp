/*
 * Checks how the bot steers a train, one decision at a time. Each test starts a train on the
 * fixture's map, brings the stage into the shape it needs, and then hands a list of goals to
 * AutoPlayer::ChooseDirection. That call is given only the goals and takes the train and the map
 * from the running stage, so the setup must be complete before it. Positions are cell centres,
 * hence the halves.
 */
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stage/AutoPlayer.h"
#include "game/stage/LimitBox.h"
#include "train_fixture.h"

using engine::Vector2;

namespace {

class AutoPlaySteering : public TrainFixture {};

// On the fixture map: (3, 5) is a level-2 wall on level 0, (2, 7) a level-2 block in level 0, the
// limits run from 0.5 to 9.5, and row 2 climbs 1, 2, 2, 1 over x 3..6.
TEST_F(AutoPlaySteering, ChoosesTheShortestSafeStep) {
    struct Case {
        const char* name;
        Vector2 start;
        Direction dir;
        std::vector<Vector2> goals;
        // Holds more than one direction where the ways are equally good: past the wall at (3, 5),
        // going over or under it takes four steps either way. Default means no step is safe.
        std::set<Direction> allowed;
    } cases[] = {
        {"keeps the course to a goal ahead", {5.5f, 6.5f}, Direction::Up, {{5.5f, 9.5f}}, {Direction::Up}},
        {"turns toward a goal to the side", {5.5f, 6.5f}, Direction::Up, {{8.5f, 6.5f}}, {Direction::Right}},
        {"the nearer of two goals",
         {5.5f, 6.5f},
         Direction::Up,
         {{0.5f, 6.5f}, {7.5f, 6.5f}},
         {Direction::Right}},
        {"around a wall of two levels",
         {2.5f, 5.5f},
         Direction::Right,
         {{4.5f, 5.5f}},
         {Direction::Up, Direction::Down}},
        {"never the ignored reversal, even toward a goal behind",
         {5.5f, 5.5f},
         Direction::Right,
         {{2.5f, 5.5f}},
         {Direction::Up, Direction::Down}},
        {"climbs one level on the way", {3.5f, 1.5f}, Direction::Right, {{3.5f, 3.5f}}, {Direction::Up}},
        {"not over the edge with no goal",
         {9.5f, 5.5f},
         Direction::Right,
         {},
         {Direction::Up, Direction::Down}},
        {"not into the corner's two edges", {9.5f, 9.5f}, Direction::Up, {}, {Direction::Left}},
        {"nothing when every step is a fall",
         {2.5f, 7.5f},
         Direction::Up,
         {{2.5f, 9.5f}},
         {Direction::Default}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every case a fresh stage. The test framework has already run SetUp once and will
        // run TearDown once more at the end, so this order keeps the two paired.
        TearDown();
        SetUp();
        ASSERT_NE(Start(c.start, c.dir), nullptr);
        EXPECT_TRUE(c.allowed.count(AutoPlayer::ChooseDirection(c.goals)))
            << "chose " << static_cast<int>(AutoPlayer::ChooseDirection(c.goals));
    }
}

// A train curled back on itself: the goal is straight up, across the train's own body.
TEST_F(AutoPlaySteering, GoesAroundItsOwnTrain) {
    ASSERT_NE(Start({6.5f, 6.5f}, Direction::Left), nullptr);
    for (int i = 0; i < 5; ++i) cats->MakeCat();
    // From (6.5, 6.5) the head goes to (5.5, 6.5), (4.5, 6.5), (4.5, 5.5) and (5.5, 5.5), ending
    // right below a cell it has passed through.
    for (Direction d : {Direction::Left, Direction::Left, Direction::Down, Direction::Right}) {
        cats->InputDir(d);
        ASSERT_TRUE(Tic());
    }
    ASSERT_EQ(cats->GetCoordHeadCatCur(), (Vector2{5.5f, 5.5f}));
    bool bodyAbove = false;
    // Both ends of the list are left out, so a cat from the middle must hold the cell. Writing i +
    // 1 < size also avoids the unsigned wrap of size - 1 on an empty list.
    for (size_t i = 1; i + 1 < cats->catsList.size(); ++i)
        if (CatAt(i)->curCoord() == Vector2{5.5f, 6.5f}) bodyAbove = true;
    ASSERT_TRUE(bodyAbove) << "the fixture train no longer crosses the way up";

    // Up is the body and left is the reversal; right leads round through column 6.5, and down
    // would be longer.
    EXPECT_EQ(AutoPlayer::ChooseDirection({{5.5f, 7.5f}}), Direction::Right);
}

// A limit box ends the run on touch: the bot goes round it as round a wall, toward a goal behind it.
TEST_F(AutoPlaySteering, GoesAroundALimitBox) {
    ASSERT_NE(Start({5.5f, 6.5f}, Direction::Up), nullptr);
    // The same goal without the box gives Up, so the turn below is due to the box alone.
    ASSERT_EQ(AutoPlayer::ChooseDirection({{5.5f, 9.5f}}), Direction::Up);
    engine::GameObject* box = engine::GameObject::Create("Pond");
    box->AddComponent<LimitBox>();
    box->transform()->SetPosition({5.5f, 7.5f, 0});
    const Direction d = AutoPlayer::ChooseDirection({{5.5f, 9.5f}});
    EXPECT_TRUE(d == Direction::Left || d == Direction::Right) << static_cast<int>(d);
}

}  // namespace
