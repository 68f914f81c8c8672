#pragma once
#include "engine/core/Rect.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite (or a plain colour without one) in its rectangle. Filled images show only part of
// it: a horizontal or vertical bar growing from the fill origin, or a radial sweep around the
// centre, by fillAmount (0..1). The pointer hits the whole rectangle whatever the fill. Files
// author the type as "imageType" ("type" names the component).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 1 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial360 Bottom 0, Right 1, Top 2, Left 3.
    enum FillOrigin { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };
    enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The part of the rectangle (in its own frame) the sprite covers: all of it, or the largest
    // box of the sprite's shape placed by the pivot when preserving the aspect.
    Rect DrawRect() const;
    // For bar fills, the visible part of DrawRect (the renderer cuts the sprite's region the
    // same way); for Simple images and radial fills, DrawRect itself.
    Rect FilledRect() const;
    // For radial fills, the angle the sweep starts at (degrees counterclockwise from +x) and
    // its signed extent (negative clockwise).
    float RadialStartAngle() const;
    float RadialSweep() const;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    static void Describe(TypeBuilder<Image>& t);

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
