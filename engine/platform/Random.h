#pragma once
#include <cstdint>

namespace engine {

// The game's one random source. The distributions are our own on top of mt19937, whose output the
// standard fixes, so a seed replays the same run with any standard library. Until InitState is
// called the source starts from a fixed seed; the runner seeds it from --seed or the clock.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t seed();  // the last seed given

    // Uniform in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float value();

    static constexpr std::uint32_t kDefaultSeed = 5489;
};

}  // namespace engine
