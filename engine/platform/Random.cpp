#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

#include "engine/core/World.h"

namespace engine {

namespace {

struct State {
    std::uint32_t seed = Random::kDefaultSeed;
    std::mt19937 engine{Random::kDefaultSeed};
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { S() = State{}; });
    return true;
}();

}  // namespace

void Random::InitState(std::uint32_t seed) {
    S().seed = seed;
    S().engine.seed(seed);
}

std::uint32_t Random::seed() {
    return S().seed;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejecting the top partial block keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t x;
    do x = S().engine();
    while (x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(x % span));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 come out.
    const std::uint32_t x = S().engine() >> 8;
    return static_cast<float>(static_cast<double>(x) / 16777215.0);
}

float Random::Range(float min, float maxInclusive) {
    const double v = value();
    float r = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * v);
    // Rounding must not step outside the range.
    return min <= maxInclusive ? std::clamp(r, min, maxInclusive) : std::clamp(r, maxInclusive, min);
}

}  // namespace engine
