/*
 * Builds box and circle shapes and answers overlap, containment and bounds queries on them. The
 * two factories make sizes non-negative and fill halfSize for both kinds, so bounds and finite
 * work without looking at kind. Overlaps picks one of three pair tests by kind, and the circle
 * tests compare squared distances, which avoids a square root.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The gap between centres must be below the summed half sizes on both axes: boxes of width 1
// centred at x 0 and 1 give 1 < 1, so no overlap.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
    return std::abs(a.center.x - b.center.x) < a.halfSize.x + b.halfSize.x &&
           std::abs(a.center.y - b.center.y) < a.halfSize.y + b.halfSize.y;
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
    // Nearest point of the box to the circle's centre.
    Vector2 lo = box.center - box.halfSize, hi = box.center + box.halfSize;
    // std::clamp needs lo <= hi, which Box's non-negative half sizes ensure. A centre inside the
    // box clamps to itself, giving distance zero.
    Vector2 nearest{std::clamp(circle.center.x, lo.x, hi.x), std::clamp(circle.center.y, lo.y, hi.y)};
    return (circle.center - nearest).SqrMagnitude() < circle.radius * circle.radius;
}

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() < r * r;
}

}  // namespace

Shape2D Shape2D::Box(Vector2 center, Vector2 size) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfSize = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    return s;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::abs(radius);
    s.halfSize = {s.radius, s.radius};
    return s;
}

Rect Shape2D::bounds() const {
    return {center.x - halfSize.x, center.y - halfSize.y, halfSize.x * 2, halfSize.y * 2};
}

bool Shape2D::finite() const {
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(halfSize.x) &&
           std::isfinite(halfSize.y);
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (kind == Kind::Box) return o.kind == Kind::Box ? BoxBox(*this, o) : BoxCircle(*this, o);
    // BoxCircle takes the box first, hence the swap.
    return o.kind == Kind::Box ? BoxCircle(o, *this) : CircleCircle(*this, o);
}

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Box)
        return std::abs(p.x - center.x) <= halfSize.x && std::abs(p.y - center.y) <= halfSize.y;
    return (p - center).SqrMagnitude() <= radius * radius;
}

}  // namespace engine
