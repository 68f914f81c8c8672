/*
 * Works out where a sprite goes in its rectangle and how much of it a fill shows. DrawRect fits
 * the sprite's shape into the element, FilledRect cuts that result for bar fills, and
 * RadialStartAngle and RadialSweep describe a radial one. Results are computed from the current
 * fields on each call, so no refresh is needed after a setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::Image, "Image")

namespace engine {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Inherits<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("imageType", &Image::type_, {{"Simple", 0}, {"Filled", 1}});
    t.Field("fillMethod", &Image::fillMethod_, {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    // Origin names depend on the method, which the file gives first (fields read in this order).
    t.Custom("fillOrigin", [](Image& img, const Json& j, ReadContext& ctx) {
        static const EnumNames bar = {{"Left", 0}, {"Right", 1}};
        static const EnumNames column = {{"Bottom", 0}, {"Top", 1}};
        static const EnumNames radial = {{"Bottom", 0}, {"Right", 1}, {"Top", 2}, {"Left", 3}};
        // One name can mean different numbers: "Left" is 0 for a horizontal bar but 3 for a radial
        // fill.
        const EnumNames& names = img.fillMethod_ == FillMethod::Horizontal ? bar
                                 : img.fillMethod_ == FillMethod::Vertical ? column
                                                                           : radial;
        return ReadEnum(j, img.fillOrigin_, names, ctx);
    });
    t.Property("fillAmount", &Image::SetFillAmount);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("preserveAspect", &Image::preserveAspect_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::DrawRect() const {
    RectTransform* rt = cachedRect();
    if (!rt) return {};
    Rect r = rt->rect();
    // Both ratios divide by a height, so a zero height, like a missing sprite, gives the whole
    // rectangle.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    const Vector2 pivot = rt->pivot();
    // The relatively wider sprite keeps the full width: ratio 2 in a 100 by 100 box gives h = 50,
    // and pivot.y 0.5 raises the bottom by 25.
    if (spriteRatio > r.width / r.height) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect Image::FilledRect() const {
    Rect r = DrawRect();
    if (type_ != Type::Filled) return r;
    if (fillMethod_ == FillMethod::Horizontal) {
        float w = r.width * fillAmount_;
        // Keeps the right edge fixed: width 200 at 0.25 leaves w = 50 and shifts x by 150.
        if (fillOrigin_ == kRight) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        if (fillOrigin_ == kTop) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

float Image::RadialStartAngle() const {
    switch (fillOrigin_) {
        case kRadialRight:
            return 0;
        case kRadialTop:
            return 90;
        case kRadialLeft:
            return 180;
        // Covers kRadialBottom and any number outside the enum, since SetFillOrigin takes any int.
        default:
            return 270;
    }
}

float Image::RadialSweep() const {
    return 360 * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = cachedRect();
    if (!rt || !sprite_) return;
    // The size delta is added to the anchor span, so the anchors must coincide for it to be the
    // whole size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size());
}

}  // namespace engine
