/*
 * Computes the area a sprite covers and binds the component's saved fields to their names. The
 * area is found around the pivot in local space first, from the draw mode and the flips. The world
 * box then builds on that result by sending its corners through the transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer, "SpriteRenderer")

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // An all-zero size counts as not chosen yet, so a size set earlier survives the switch;
    // without a sprite it stays zero.
    if (mode == SpriteDrawMode::Sliced && drawMode_ != mode && size_ == Vector2{} && sprite_)
        size_ = sprite_->size();
    drawMode_ = mode;
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    Rect r = sprite_->bounds();
    if (drawMode_ == SpriteDrawMode::Sliced) {
        Vector2 p = sprite_->pivot();
        // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (4, 2) covers x from -2
        // to 2 and y from -1 to 1.
        r = {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
    }
    // Flips mirror about the pivot, which sits at the local origin.
    if (flipX_) r.x = -r.xMax();
    if (flipY_) r.y = -r.yMax();
    return r;
}

Rect SpriteRenderer::worldBounds() const {
    Rect local = localBounds();
    const Transform* t = transform();
    if (!sprite_ || !t) return local;
    // All four corners are needed, because rotation can put an extreme at a different corner for
    // each side of the box.
    const Vector3 corners[4] = {t->TransformPoint({local.xMin(), local.yMin(), 0}),
                                t->TransformPoint({local.xMax(), local.yMin(), 0}),
                                t->TransformPoint({local.xMin(), local.yMax(), 0}),
                                t->TransformPoint({local.xMax(), local.yMax(), 0})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Inherits<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite_);
    t.Field("color", &SpriteRenderer::color_);
    t.Field("flipX", &SpriteRenderer::flipX_);
    t.Field("flipY", &SpriteRenderer::flipY_);
    t.Field("drawMode", &SpriteRenderer::drawMode_, {{"Simple", 0}, {"Sliced", 1}});
    t.Field("size", &SpriteRenderer::size_);
}

}  // namespace engine
