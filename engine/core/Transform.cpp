/*
 * Stores position, rotation and scale relative to the parent and derives world values by recursion
 * up the parent chain. Nothing in world space is cached, so a change to a parent shows at once and
 * the cost grows with depth. World setters convert through the parent and store local values;
 * hierarchy calls go to the game object.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // The angles are kept as given, so 450 reads back as 450, while SetLocalRotation derives
    // angles in [0, 360).
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    localEuler_ = q.EulerAngles();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, a quarter turn about z and position (1, 0), the
    // point (1, 0) goes to (2, 0), (0, 2), then (1, 2).
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    // Undoes the outermost parent first, then this transform's steps in reverse. An axis scaled by
    // 0 cannot be undone and gives 0.
    Vector3 p = up ? up->InverseTransformPoint(world) : world;
    Vector3 r = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    // Taking the parent's rotation off on the left mirrors rotation(), which multiplies it on the
    // left.
    SetLocalRotation(up ? up->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    // Multiplies axis by axis and takes no account of rotations between the levels.
    return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const {
    return gameObject()->childCount();
}

Transform* Transform::GetChild(size_t index) const {
    return gameObject()->GetChild(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* g = gameObject()->Find(path);
    return g ? g->transform() : nullptr;
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace engine
