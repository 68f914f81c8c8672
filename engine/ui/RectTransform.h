#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask2D;
class Selectable;

// The rectangle of an interface element, placed in its parent's rectangle by anchors:
// anchorMin/anchorMax are fractions of the parent's rectangle; when they coincide the element
// keeps the size sizeDelta, when apart its edges follow the parent and sizeDelta is what it adds
// to the anchored span. anchoredPosition is where the pivot sits relative to the anchors' point
// (the pivot-weighted point between the two anchors). Local scale and rotation come from
// Transform and act about the pivot.
//
// Canvas space is the root canvas's rectangle in reference units with its origin at the bottom
// left; an element's world position (Transform::position) is its pivot in canvas space once the
// canvas has been laid out. Setting localPosition through Transform is honoured: the next
// layout turns it into the anchored position it means.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors: the lower left corner minus the lower left anchor point,
    // the upper right corner minus the upper right anchor point.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Makes the element size units wide (or tall) in its parent, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the element's own frame: origin at the pivot.
    Rect rect() const;
    // Local frame -> canvas space, from the current anchors (not the last layout).
    Affine2 canvasMatrix() const;
    // Corners in canvas space: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The root canvas this element is laid out in, or null.
    Canvas* canvas() const;
    // Screen pixels <-> the element's own frame; false without a canvas or at zero scale.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool LocalToScreenPoint(Vector2 local, Vector2& screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Reads the "rect" object key of prefab and scene files into obj's rectangle (giving the
    // object a RectTransform): anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta, each
    // optional. Rotation and scale stay in the object's "transform" key.
    static bool ReadAuthored(GameObject& obj, const Json& j, ReadContext& ctx);

protected:
    void CopyFrom(const Transform& other) override;

private:
    friend class CanvasUpdate;
    friend class Canvas;
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask2D;
    friend class LayoutGroup;
    friend class Selectable;

    RectTransform* parentRect() const;
    bool IsRootCanvas() const;
    bool LayoutCurrent() const;
    // The parent's rectangle and where the anchors put the pivot before anchoredPosition.
    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;
    Rect LocalRect(const Rect& parentRect) const;
    void SyncLocalPosition();
    // Set by a layout group during the pass; also takes in any move made through Transform.
    void SetDriven(Vector2 anchor, Vector2 sizeDelta, Vector2 anchoredPosition);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    // What the last layout (or setter) wrote into localPosition, and the anchor point it used:
    // a different localPosition means someone moved the element through Transform.
    Vector2 writtenLocal_{};
    Vector2 writtenRef_{};

    // Filled by the canvas layout pass.
    Rect rect_{};
    Affine2 matrix_{};
    Affine2 inverse_{};
    bool invertible_ = true;
    uint64_t stamp_ = 0;
    const GameObject* parentAtLayout_ = nullptr;

    // The children's transforms as the last pass found them, so it casts only what is new.
    struct ChildEntry {
        uint64_t id;
        RectTransform* rect;  // null for a plain transform
    };
    std::vector<ChildEntry> children_;

    // Interface components of this object that are enabled, so the layout pass needs no look-ups.
    Canvas* canvas_ = nullptr;
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask2D* clipper_ = nullptr;
    LayoutGroup* layout_ = nullptr;
    Selectable* selectable_ = nullptr;
};

}  // namespace engine
