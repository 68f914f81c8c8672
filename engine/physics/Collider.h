#pragma once
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Base of the 3D colliders, which exist to be hit by ray casts.
class Collider : public Behaviour {
public:
    ~Collider() override;

    // The nearest point where the ray enters this collider within maxDistance. A ray that starts
    // inside does not hit it: casts find surfaces seen from outside, as the camera's edge boxes
    // need when the ray starts at a cat standing under one of them.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity()) const = 0;

protected:
    Collider();

private:
    friend class Physics;
    uint32_t registryIndex_ = UINT32_MAX;
};

}  // namespace engine
