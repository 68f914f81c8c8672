/*
 * Stateless conversions between the Direction enum and its other forms: grid vectors, angles in
 * degrees and table letters. Angles grow counter-clockwise from Up at 0, through Left at 90 and
 * Down at 180 to Right at 270. AngleToDir and DirToNearAngle share the same sector borders, so
 * change them together.
 */
#include "game/foundation/DirectionUtil.h"

#include <cstdio>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

using engine::Random;
using engine::Vector2;

namespace {

std::string PointText(Vector2 p) {
    char text[64];
    // Bounded by the buffer: very large coordinates are cut short in the log line.
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

}  // namespace

// Looks at signs alone, so the step need not be of length 1: (-3, 5) is Left. The zero vector has
// no direction and ends in the error.
Direction DirectionUtil::VecToDir(Vector2 coord) {
    if (coord.x < 0) return Direction::Left;
    if (coord.x > 0) return Direction::Right;
    if (coord.y < 0) return Direction::Down;
    if (coord.y > 0) return Direction::Up;
    engine::Log::Error("Wrong Direction  :  " + PointText(coord));
    return Direction::Default;
}

Vector2 DirectionUtil::DirToVec(Direction catDirection) {
    switch (catDirection) {
        case Direction::Right:
            return {1, 0};
        case Direction::Left:
            return {-1, 0};
        case Direction::Down:
            return {0, -1};
        default:
            return {0, 1};
    }
}

// Expects 0 to 360 and does not wrap: -10 is an error, not 350. Each border belongs to the sector
// that starts there, so 44.9 is Up and 45 is Left.
Direction DirectionUtil::AngleToDir(float angle) {
    if (angle >= 0 && angle < 45) return Direction::Up;
    if (angle >= 45 && angle < 135) return Direction::Left;
    if (angle >= 135 && angle < 225) return Direction::Down;
    if (angle >= 225 && angle < 315) return Direction::Right;
    if (angle >= 315 && angle <= 360) return Direction::Up;
    engine::Log::Error("wrong direction");
    return Direction::Default;
}

float DirectionUtil::DirToNearAngle(Direction direction) {
    switch (direction) {
        case Direction::Up:
            // Up straddles the 0/360 seam, so one draw picks the side and a second the angle
            // within it.
            return static_cast<float>(Random::Range(0, 2) == 1 ? Random::Range(315, 360)
                                                               : Random::Range(0, 45));
        case Direction::Right:
            return static_cast<float>(Random::Range(225, 315));
        case Direction::Left:
            return static_cast<float>(Random::Range(45, 135));
        case Direction::Down:
            return static_cast<float>(Random::Range(135, 225));
        default:
            engine::Log::Error("wrong float");
            return 0;
    }
}

Direction DirectionUtil::StringToDirection(std::string_view str) {
    if (str == "U") return Direction::Up;
    if (str == "D") return Direction::Down;
    if (str == "L") return Direction::Left;
    if (str == "R") return Direction::Right;
    engine::Log::Error("Wrong Direction");
    return Direction::Default;
}
