#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// The game's angle convention: degrees counterclockwise from straight up (up 0 or 360, left 90,
// down 180, right 270). Helpers that take 3D points keep z unchanged.
class GameMath {
public:
    // Direction from pos1 to pos2, in (0, 360]: up, and equal points, give 360.
    static float GetAngle(engine::Vector2 pos1, engine::Vector2 pos2);
    // A point at distance from originPos in a random direction.
    static engine::Vector3 GetRandomDistancePos2D(engine::Vector3 originPos, float distance);
    // The point at distance from originPos in the direction angle.
    static engine::Vector3 GetDistancePos2D(engine::Vector3 originPos, float distance, float angle);
    // A random ordering of 0 .. lstCount - 1; empty for a count of 0 or less.
    static std::vector<int> GetRandomIntList(int lstCount);
};
