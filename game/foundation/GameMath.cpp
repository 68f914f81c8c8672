/*
 * Converts between 2D points and the game's angles, and makes random points and orderings.
 * GetDistancePos2D undoes GetAngle, so the signs in both must change together.
 */
#include "game/foundation/GameMath.h"

#include <cmath>
#include <numbers>

#include "engine/platform/Random.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

float GameMath::GetAngle(Vector2 pos1, Vector2 pos2) {
    const Vector2 d = (pos2 - pos1).Normalized();
    // x first: this measures clockwise from up, and 360 minus it turns it counterclockwise.
    float a = std::atan2(d.x, d.y) / kDegToRad;
    // atan2 gives -180 to 180; this lifts the negative half. For a target straight left, -90
    // becomes 270 and the result is 90.
    if (a < 0) a += 360.0f;
    return 360.0f - a;
}

Vector3 GameMath::GetRandomDistancePos2D(Vector3 originPos, float distance) {
    const float theta = engine::Random::Range(0.0f, 360.0f) * kDegToRad;
    return {originPos.x - distance * std::cos(theta), originPos.y - distance * std::sin(theta), originPos.z};
}

Vector3 GameMath::GetDistancePos2D(Vector3 originPos, float distance, float angle) {
    const float rad = angle * kDegToRad;
    return {originPos.x - distance * std::sin(rad), originPos.y + distance * std::cos(rad), originPos.z};
}

std::vector<int> GameMath::GetRandomIntList(int lstCount) {
    std::vector<int> left;
    for (int i = 0; i < lstCount; ++i) left.push_back(i);
    std::vector<int> out;
    out.reserve(left.size());
    while (!left.empty()) {
        // The upper bound must be exclusive, since left.size() is one past the last index. Erasing
        // the pick keeps any number from coming twice.
        const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        out.push_back(left[pick]);
        left.erase(left.begin() + pick);
    }
    return out;
}
