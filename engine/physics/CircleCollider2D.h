#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle whose radius scales by the larger of the two scale axes.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;

    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    static void Describe(TypeBuilder<CircleCollider2D>& t);

protected:
    Shape2D MakeShape(Vector2 center, Vector2 scale) const override;
    std::unique_ptr<Collider2D> Clone() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
