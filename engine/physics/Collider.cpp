/*
 * Keeps each 3D collider in the Physics registry from construction to destruction.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

Collider::Collider() {
    Physics::Register(this);
}

Collider::~Collider() {
    Physics::Unregister(this);
}

}  // namespace engine
