#pragma once
#include <limits>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Ray casts against the 3D colliders that are alive, enabled and on objects active in the
// hierarchy. A ray starting inside a collider does not hit that collider.
class Physics {
public:
    // The nearest hit within maxDistance (ties: the collider created first).
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
    // Every hit within maxDistance, nearest first (ties in creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());

private:
    friend class Collider;
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
};

}  // namespace engine
