#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// A half-line. Casts measure distances along the normalised direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
