/*
 * Checks the seeded random generator: a seed replays its draws, integer ranges leave out the top,
 * and float ranges stay within both ends. The generator is shared static state, and the world
 * reset puts the default seed back. The statistical checks therefore see the same numbers on each
 * run and cannot fail by chance now and then.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// Mixes the three kinds of draw, so one that ignored the seed would show up. The integers stay
// below 1000 and fit a float exactly, which keeps the comparison exact.
std::vector<float> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-2.0f, 2.0f));
        out.push_back(Random::value());
    }
    return out;
}

TEST_F(RandomTest, SeedReplaysTheSameSequence) {
    const std::vector<float> first = Draws(42);
    EXPECT_EQ(Draws(42), first);
    EXPECT_NE(Draws(43), first);
    // Still the seed last set, even after 150 draws.
    EXPECT_EQ(Random::seed(), 43u);

    // A reset starts from the fixed default seed, so unseeded tests replay too.
    World::Reset();
    std::vector<int> afterReset, defaultSeed;
    for (int i = 0; i < 20; ++i) afterReset.push_back(Random::Range(0, 1 << 20));
    Random::InitState(Random::kDefaultSeed);
    for (int i = 0; i < 20; ++i) defaultSeed.push_back(Random::Range(0, 1 << 20));
    EXPECT_EQ(afterReset, defaultSeed);
}

TEST_F(RandomTest, IntRangeExcludesTheTopAndCoversTheRest) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{-1, 0}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::map<int, int> seen;
        for (int i = 0; i < 6000; ++i) ++seen[Random::Range(c.min, c.max)];
        // The map is sorted, so its ends are the smallest and largest values drawn; with the size
        // check this rules out gaps. For -3..3 that means the six values -3 to 2.
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, c.max - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
        // Roughly even: each value within a fifth of its share.
        const int share = 6000 / (c.max - c.min);
        // For -3..3 the share is 1000, so a count may lie between 800 and 1200.
        for (auto [v, n] : seen) EXPECT_NEAR(n, share, share / 5) << v;
    }

    // The widest range must not overflow.
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The distance between these bounds is 4294967295, more than an int can hold.
        int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);

    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST_F(RandomTest, FloatRangeStaysInsideItsInclusiveBounds) {
    struct Case {
        float min, max;
    };
    // The range 100..100.001 spans little more than a hundred float steps, and the last one mixes
    // very different magnitudes, so rounding could push a result past a bound.
    for (Case c : {Case{0, 1}, Case{-2.5f, 2.5f}, Case{100, 100.001f}, Case{3, 3}, Case{1e-7f, 1e30f}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // Start at the opposite ends so that draws can only move them outwards.
        float lo = c.max, hi = c.min;
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Spread over the whole range, not stuck at one end.
        EXPECT_LE(lo, c.min + (c.max - c.min) * 0.01f);
        EXPECT_GE(hi, c.max - (c.max - c.min) * 0.01f);
    }
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
