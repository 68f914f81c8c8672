/*
 * Places a box in world space and casts rays against it. WorldBox turns the centre, size and
 * transform into two corners, read afresh on each call, and Raycast intersects the ray with the
 * three pairs of planes those corners define.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider, "BoxCollider")

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center_);
    t.Field("size", &BoxCollider::size_);
}

void BoxCollider::WorldBox(Vector3& min, Vector3& max) const {
    // Without a transform the centre and size count as world values.
    Vector3 c = center_, scale{1, 1, 1};
    if (const Transform* t = transform()) {
        c = t->TransformPoint(center_);
        scale = t->lossyScale();
    }
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // A mirrored object has a negative scale, which would swap min and max: size 2 at scale -3
    // gives a half extent of -3, made 3 here.
    half = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
    min = c - half;
    max = c + half;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // With unit length, the slab parameters below are distances in world units and compare
    // directly with maxDistance.
    Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3::zero()) return false;
    Vector3 lo, hi;
    WorldBox(lo, hi);
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float mn[3] = {lo.x, lo.y, lo.z};
    const float mx[3] = {hi.x, hi.y, hi.z};
    // Slabs: the ray is inside the box between the last entry and the first exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Dividing by zero would give NaN for an origin exactly on a face, so a parallel axis is
        // only tested for lying within the slab.
        if (d[i] == 0) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;  // parallel and outside this slab
            continue;
        }
        float t0 = (mn[i] - o[i]) / d[i], t1 = (mx[i] - o[i]) / d[i];
        // A ray heading down the axis meets the max face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    // For a box from x = 1 to 3 and a ray along +x, an origin at x = 0 gives enter 1 and exit 3, a
    // hit at 1. An origin at x = 2 gives enter -1: it starts inside, so it misses.
    if (!(enter <= exit) || enter < 0 || enter > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.origin + dir * enter;
    return true;
}

}  // namespace engine
