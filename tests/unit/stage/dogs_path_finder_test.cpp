/*
 * Pins down the grid path finder by comparing whole cell sequences, so the choice between equally
 * short paths is tested along with their length. Each fixture test gets one finder component in a
 * freshly reset world. A search sets start and goal, then pops cells until the stack is empty,
 * which is also how a missing path shows. The distance functions and node comparison need no world
 * and run on plain nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/stage/AStarPathFinder.h"

namespace {

using Cell = std::pair<int, int>;
using Path = std::vector<Cell>;

class PathFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        // Echo is a static setting that would outlast the test, so TearDown switches it back on.
        engine::Log::SetEcho(false);
        finder = engine::GameObject::Create("LobbyCat")->AddComponent<AStarPathFinder>();
        finder->Init();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Log::SetEcho(true);
    }

    // Returns the cells from start to goal, both included, or an empty path when none was found.
    // The casts cut toward zero, so negative cells come out right only for whole-number positions.
    Path Search(Cell start, Cell goal) {
        finder->SetStartNGoal(start.first, start.second, goal.first, goal.second);
        Path path;
        while (!finder->IsStactOver()) {
            engine::Vector2 p = finder->PopNextPos();
            path.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
        }
        return path;
    }

    AStarPathFinder* finder = nullptr;
};

// Leaves out the starting cell, so joined segments don't repeat their corners: from (0, 0) with dx
// -1 and 5 steps it gives (-1, 0) to (-5, 0).
Path Line(Cell from, int dx, int dy, int steps) {
    Path p;
    for (int i = 1; i <= steps; ++i) p.emplace_back(from.first + dx * i, from.second + dy * i);
    return p;
}

Path Join(std::initializer_list<Path> parts) {
    Path out;
    for (const Path& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(PathFinderTest, PathsFollowTheNeighbourOrderAndTheBlockedStrip) {
    struct Case {
        const char* name;
        Cell start, goal;
        Path expected;
    };
    // The paths place the blocked strip on row -1 from x = -4 to 4. From (0, 0) either way round
    // takes 5 + 2 + 5 = 12 steps; from (4, 0) the right end takes 4.
    const Case cases[] = {
        {"straight line", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"horizontal moves come first", {2, 3}, {-1, 5}, {{2, 3}, {1, 3}, {0, 3}, {-1, 3}, {-1, 4}, {-1, 5}}},
        // Both ends of the strip are as far; the left neighbour is opened first.
        {"around the strip, left on a tie",
         {0, 0},
         {0, -2},
         Join({{{0, 0}}, Line({0, 0}, -1, 0, 5), Line({-5, 0}, 0, -1, 2), Line({-5, -2}, 1, 0, 5)})},
        {"around the strip by its nearer end", {4, 0}, {4, -2}, {{4, 0}, {5, 0}, {5, -1}, {5, -2}, {4, -2}}},
        {"the strip's end cells are open", {-5, 0}, {-5, -2}, {{-5, 0}, {-5, -1}, {-5, -2}}},
        // Up is the only first step that lowers the estimate; the detour then hugs the strip.
        {"up past the strip from below",
         {-3, -3},
         {-3, 1},
         {{-3, -3}, {-3, -2}, {-4, -2}, {-5, -2}, {-5, -1}, {-5, 0}, {-4, 0}, {-3, 0}, {-3, 1}}},
        {"start equals goal", {7, -9}, {7, -9}, {{7, -9}}},
        {"negative cells far from the strip",
         {-20, -20},
         {-22, -19},
         {{-20, -20}, {-21, -20}, {-22, -20}, {-22, -19}}},
        {"a blocked goal has no path", {0, 0}, {2, -1}, {}},
        // The first step already estimates 1000, which selection never takes.
        {"a goal 1000 away is past the bound", {0, 0}, {1000, 0}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Search(c.start, c.goal), c.expected) << c.name;
}

// Steps taken plus steps left stay at 999 along the straight line, one below the bound. The 999
// steps and the start cell make 1000 cells.
TEST_F(PathFinderTest, AGoalJustUnderTheBoundIsStillFound) {
    Path path = Search({0, 0}, {999, 0});
    ASSERT_EQ(path.size(), 1000u);
    EXPECT_EQ(path.front(), Cell(0, 0));
    EXPECT_EQ(path.back(), Cell(999, 0));
}

TEST_F(PathFinderTest, EachSearchStartsFreshAndLogsItsEnds) {
    engine::Log::Capture log;
    EXPECT_EQ(Search({0, 0}, {3, 0}).size(), 4u);
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"0", "3   :   0"}));

    // A search abandoned half-way leaves nothing behind for the next one.
    finder->SetStartNGoal(0, 0, 0, 3);
    // Takes one of four cells; the three left would turn up in the next path if they were not
    // dropped.
    finder->PopNextPos();
    EXPECT_EQ(Search({5, 5}, {5, 7}), (Path{{5, 5}, {5, 6}, {5, 7}}));

    // No path: only the start is logged and the stack stays empty.
    log.Clear();
    EXPECT_TRUE(Search({1, 1}, {-4, -1}).empty());
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"1"}));
}

TEST(PathFinderDistances, MeasureCellDifferences) {
    // The cells differ by 3 and 4: the sum is 7, the larger is 4 and the straight distance is 5.
    Node a(nullptr, 1, -2), b(nullptr, -2, 2);
    EXPECT_EQ(AStarPathFinder::ManhattanDistance(a, b), 7);
    EXPECT_EQ(AStarPathFinder::DiagonalDistance(a, b), 4);
    EXPECT_FLOAT_EQ(AStarPathFinder::EuclideanDistance(a, b), 5.0f);
    // The position comes from b, while the parent is a shared copy of a.
    Node c(std::make_shared<Node>(a), b);
    EXPECT_TRUE(c.Equal(b));
    EXPECT_TRUE(c.Equal(-2, 2));
    EXPECT_FALSE(c.Equal(a));
    EXPECT_TRUE(c.parent->Equal(a));
    EXPECT_EQ(c.fValue, 0);
    EXPECT_EQ(c.dirInt, Direction::Default);
}

}  // namespace
