/*
 * Ties a graphic to its rectangle while enabled, and answers colour, clip and hit queries from
 * values the last layout left behind. Enabling claims the rectangle's single graphic slot;
 * disabling gives it up.
 */
#include "engine/ui/Graphic.h"

#include "engine/platform/Log.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::SetRaycastTarget(bool on) {
    raycastTarget_ = on;
}

bool Graphic::GetClipRect(Rect& canvasRect) const {
    if (clipped_) canvasRect = clip_;
    return clipped_;
}

Color Graphic::finalColor() const {
    Color c = color_ * rendererColor_;
    c.a *= inheritedAlpha_;
    return c;
}

RectTransform* Graphic::cachedRect() const {
    return rt_ && rt_ == transform() ? rt_ : rectTransform();
}

bool Graphic::Contains(Vector2 p) const {
    const RectTransform* rt = rt_;
    // A disabled graphic has no rt_, and a rectangle without an inverse cannot map the point, so
    // neither is hit.
    if (!rt || rt != transform() || !rt->invertible_) return false;
    if (clipped_ && !clip_.Contains(p)) return false;
    // The clip test uses canvas space; the rectangle test needs the point in local space.
    return rt->rect_.Contains(rt->inverse_.Apply(p));
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    rt_ = rectTransform();
    if (!rt_) return;
    if (rt_->graphic_ && rt_->graphic_ != this && rt_->graphic_->alive()) {
        // One element draws one thing; the later graphic stays out of drawing and raycasts.
        Log::Error("An interface element can hold only one graphic");
        return;
    }
    rt_->graphic_ = this;
}

void Graphic::OnDisable() {
    // A graphic refused in OnEnable must not clear the slot another one holds.
    if (RectTransform* rt = rectTransform(); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
    rt_ = nullptr;
    UIBehaviour::OnDisable();
}

}  // namespace engine
