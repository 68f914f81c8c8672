/*
 * Registers 2D colliders with Physics2D for their whole lifetime and turns their fields and
 * transform into a world shape, built by the derived class's MakeShape.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

Collider2D::Collider2D() {
    Physics2D::Register(this);
}

Collider2D::~Collider2D() {
    Physics2D::Unregister(this);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset_);
    t.Field("isTrigger", &Collider2D::isTrigger_);
}

Shape2D Collider2D::worldShape() const {
    const Transform* t = transform();
    if (!t) return MakeShape(offset_, {1, 1});
    Vector3 s = t->lossyScale();
    // A flipped object still gets positive extents: scale (-2, 1) is passed as (2, 1).
    return MakeShape(t->TransformPoint(Vector3(offset_)).xy(), {std::abs(s.x), std::abs(s.y)});
}

void Collider2D::CopyFieldsTo(Collider2D& to) const {
    to.offset_ = offset_;
    to.isTrigger_ = isTrigger_;
}

void Collider2D::OnDestroy() {
    // This may call Clone, which needs the derived part, already gone by the time the base
    // destructor runs.
    Physics2D::OnColliderDestroyed(this);
}

}  // namespace engine
