#pragma once
#include <string_view>

#include "engine/core/Vector2.h"
#include "game/foundation/Direction.h"

// Maps between directions, grid steps, angles (the GameMath convention) and the letters of the
// data tables. What cannot be mapped is logged and becomes Default (or the up step, or 0 degrees).
//   Up (0, 1) "U" [0, 45) and [315, 360]   Left (-1, 0) "L" [45, 135)
//   Down (0, -1) "D" [135, 225)            Right (1, 0) "R" [225, 315)
class DirectionUtil {
public:
    // Horizontal wins over vertical: (1, 1) is Right.
    static Direction VecToDir(engine::Vector2 coord);
    // The grid step; Default (and anything unknown) steps up.
    static engine::Vector2 DirToVec(Direction catDirection);
    static Direction AngleToDir(float angle);
    // A random whole-degree angle inside the direction's range.
    static float DirToNearAngle(Direction direction);
    // From the table letter, case-sensitive.
    static Direction StringToDirection(std::string_view str);
};
