#pragma once
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 2D affine map: p -> (a x + c y + tx, b x + d y + ty). Interface elements are flat, so their
// local-to-canvas maps are these rather than full 3D transforms.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after o.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when the map collapses (a zero scale); out is left alone then.
    bool Invert(Affine2& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
    // The axis-aligned bounds of a rectangle after mapping.
    Rect Bounds(const Rect& r) const {
        Vector2 p[4] = {Apply(r.min()), Apply({r.xMin(), r.yMax()}), Apply(r.max()),
                        Apply({r.xMax(), r.yMin()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::fmin(x0, q.x), x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translation, rotation and scale as a transform holds them; rotations about x or y show as
    // the flattened projection an orthographic view would draw.
    static Affine2 FromTRS(Vector2 t, const Quaternion& r, const Vector3& s) {
        Vector3 ax = r * Vector3{s.x, 0, 0};
        Vector3 ay = r * Vector3{0, s.y, 0};
        return {ax.x, ax.y, ay.x, ay.y, t.x, t.y};
    }
};

}  // namespace engine
