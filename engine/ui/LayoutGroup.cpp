/*
 * Links a layout group to its element and does the measuring and placing that derived groups
 * share. While enabled, the group is the element's layout_. An Arrange override measures with
 * ChildSize, finds its start with StartOffset and places with SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Property("padding", &LayoutGroup::SetPadding);
    t.Field("childAlignment", &LayoutGroup::childAlignment_, AlignmentNames());
}

void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    CanvasUpdate::MarkDirty();
}

void LayoutGroup::SetChildAlignment(Alignment a) {
    childAlignment_ = a;
    CanvasUpdate::MarkDirty();
}

void LayoutGroup::OnEnable() {
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) rt->layout_ = this;
}

void LayoutGroup::OnDisable() {
    // Another group may have taken the link since; it is cleared only while it is still this
    // one's.
    if (RectTransform* rt = rectTransform(); rt && rt->layout_ == this) rt->layout_ = nullptr;
    UIBehaviour::OnDisable();
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis, const Rect& rect) {
    Rect r = child.LocalRect(rect);
    return axis == 0 ? r.width : r.height;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 sd = child.sizeDelta_;
    Vector2 ap = child.anchoredPosition();
    if (axis == 0) {
        sd.x = size;
        ap.x = pos + size * child.pivot_.x;
    } else {
        sd.y = size;
        // Anchored y grows upward but pos counts down from the top: pos 10, size 40 and pivot 0.5
        // give -10 - 20 = -30.
        ap.y = -pos - size * (1 - child.pivot_.y);
    }
    child.SetDriven({0, 1}, sd, ap);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace, const Rect& rect) const {
    float available = axis == 0 ? rect.width - padding_.horizontal() : rect.height - padding_.vertical();
    float align = axis == 0 ? AlignmentX(childAlignment_) : AlignmentDown(childAlignment_);
    return (axis == 0 ? padding_.left : padding_.top) + (available - requiredSpace) * align;
}

}  // namespace engine
