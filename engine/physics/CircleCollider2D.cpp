/*
 * Supplies the circle shape and the copying that Collider2D leaves to its derived classes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider2D, "CircleCollider2D")

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Inherits<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius_);
}

Shape2D CircleCollider2D::MakeShape(Vector2 center, Vector2 scale) const {
    // The shape stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
    return Shape2D::Circle(center, radius_ * std::max(scale.x, scale.y));
}

std::unique_ptr<Collider2D> CircleCollider2D::Clone() const {
    auto c = std::make_unique<CircleCollider2D>();
    CopyFieldsTo(*c);
    // The radius is not among the fields CopyFieldsTo handles.
    c->radius_ = radius_;
    return c;
}

}  // namespace engine
