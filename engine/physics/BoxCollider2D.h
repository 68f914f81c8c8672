/*
 * A 2D collider shaped as an axis-aligned box, its size multiplied per axis by the absolute scale
 * that worldShape passes to MakeShape.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    static void Describe(TypeBuilder<BoxCollider2D>& t);

protected:
    Shape2D MakeShape(Vector2 center, Vector2 scale) const override;
    std::unique_ptr<Collider2D> Clone() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
