#pragma once
#include "engine/core/Vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider. The collider pointer is for use within the caller's frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

}  // namespace engine
