#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// A collider's shape in world space: an axis-aligned box or a circle.
// Overlap is strict, so shapes that only touch along an edge or at a point do not overlap: cats
// and boxes on neighbouring tiles sit exactly one tile apart and must not trigger each other.
// Containment of a point is inclusive, so a tap on an edge still hits.
struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;  // boxes
    float radius = 0;  // circles

    static Shape2D Box(Vector2 center, Vector2 size);
    static Shape2D Circle(Vector2 center, float radius);

    Rect bounds() const;
    bool finite() const;
    bool Overlaps(const Shape2D& other) const;
    bool Contains(Vector2 point) const;
};

}  // namespace engine
