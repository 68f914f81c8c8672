#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Places the active children of its element during the canvas layout pass. Placed children
// are anchored to the group's upper left corner; their anchored positions (and sizes, where the
// group controls them) are overwritten by every pass.
class LayoutGroup : public UIBehaviour {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    Alignment childAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment a);

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    // rect is the group's own rectangle; children are the active child elements, in order.
    virtual void Arrange(const Rect& rect, const std::vector<RectTransform*>& children) = 0;

    // The child's size along an axis (0 x, 1 y) as its anchors give it in this group's rect.
    static float ChildSize(const RectTransform& child, int axis, const Rect& rect);
    // Puts the child's near edge pos units from the group's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Where content of the given extent starts along an axis, measured from the left or top
    // edge, after padding and alignment.
    float StartOffset(int axis, float requiredSpace, const Rect& rect) const;

    RectOffset padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;

private:
    friend class CanvasUpdate;
};

}  // namespace engine
