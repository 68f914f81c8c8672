#pragma once
#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeBuilder;

// An axis-aligned box around the centre, a point in the transform's space (so it moves, turns and
// scales with the object); the size is scaled by the lossy scale, and the box itself does not turn.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    // The box in world space.
    void WorldBox(Vector3& min, Vector3& max) const;

    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const override;

    static void Describe(TypeBuilder<BoxCollider>& t);

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
