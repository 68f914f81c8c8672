/*
 * Supplies the box shape and the copying that Collider2D leaves to its derived classes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D, "BoxCollider2D")

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Inherits<Collider2D>();
    t.Field("size", &BoxCollider2D::size_);
}

Shape2D BoxCollider2D::MakeShape(Vector2 center, Vector2 scale) const {
    return Shape2D::Box(center, Vector2::Scale(size_, scale));
}

std::unique_ptr<Collider2D> BoxCollider2D::Clone() const {
    auto c = std::make_unique<BoxCollider2D>();
    CopyFieldsTo(*c);
    // CopyFieldsTo covers only the base's fields, so a field added to this class must be copied
    // here too.
    c->size_ = size_;
    return c;
}

}  // namespace engine
