#pragma once
#include "engine/core/Rect.h"
#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Something an interface draws in its rectangle: the base of Image and Text. It is what the
// event system hits: a graphic with raycastTarget set catches the pointer (whatever its alpha)
// unless a canvas group above it lets rays through or a mask above clips the point away.
class Graphic : public UIBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);

    // A multiplier owned by the widget that drives this graphic (a button's tint, a toggle's
    // check mark), kept apart from color so colour tweens and widgets do not fight.
    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color c) { rendererColor_ = c; }

    // As of the last layout: the product of canvas group alphas above, the clip rectangle in
    // canvas space of the masks above (false when unclipped), and whether the renderer draws it
    // (a mask may hide its own graphic).
    float inheritedAlpha() const { return inheritedAlpha_; }
    bool GetClipRect(Rect& canvasRect) const;
    bool drawn() const { return drawn_; }
    // color x rendererColor, with the inherited alpha applied.
    Color finalColor() const;

    // Whether a point in canvas space hits this graphic as laid out (rectangle and clip only).
    bool Contains(Vector2 canvasPoint) const;
    // Whether the event system may hit it: raycastTarget, active and enabled, and no canvas
    // group above letting rays through.
    bool IsRaycastable() const { return raycastTarget_ && groupBlocks_ && isActiveAndEnabled(); }

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;
    void OnEnable() override;
    void OnDisable() override;
    // The rectangle without a look-up while enabled.
    RectTransform* cachedRect() const;

    Color color_ = Color::white();

private:
    friend class CanvasUpdate;
    bool raycastTarget_ = true;
    Color rendererColor_ = Color::white();
    float inheritedAlpha_ = 1;
    bool clipped_ = false;
    Rect clip_{};
    bool drawn_ = true;
    bool groupBlocks_ = true;      // false under a canvas group that lets rays through
    RectTransform* rt_ = nullptr;  // the rectangle it registered with
};

}  // namespace engine
