/*
 * Arranges children one after another along axis_, in a row or a column. Arrange works in main and
 * cross terms, so one body serves both directions. It measures every child into sizes_, aligns the
 * whole run along the main axis, then places the children in order, aligning each one across on
 * its own.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& t) {
    t.Inherits<LayoutGroup>();
    t.Property("spacing", &LinearLayoutGroup::SetSpacing);
    t.Property("controlChildWidth", &LinearLayoutGroup::SetControlChildWidth);
    t.Property("controlChildHeight", &LinearLayoutGroup::SetControlChildHeight);
}

void LinearLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    CanvasUpdate::MarkDirty();
}

void LinearLayoutGroup::SetControlChildWidth(bool on) {
    controlChildWidth_ = on;
    CanvasUpdate::MarkDirty();
}

void LinearLayoutGroup::SetControlChildHeight(bool on) {
    controlChildHeight_ = on;
    CanvasUpdate::MarkDirty();
}

void LinearLayoutGroup::Arrange(const Rect& rect, const std::vector<RectTransform*>& children) {
    const size_t n = children.size();
    // Must come before the sums below: n is unsigned, so n - 1 would wrap, and shared divides by
    // n.
    if (n == 0) return;
    const int main = axis_, cross = 1 - axis_;
    const float innerMain =
        main == 0 ? rect.width - padding_.horizontal() : rect.height - padding_.vertical();
    const float innerCross =
        cross == 0 ? rect.width - padding_.horizontal() : rect.height - padding_.vertical();
    const bool controlMain = main == 0 ? controlChildWidth_ : controlChildHeight_;
    const bool controlCross = cross == 0 ? controlChildWidth_ : controlChildHeight_;
    // There is one gap fewer than children: 320 for 3 children with spacing 10 gives (320 - 20) /
    // 3 = 100 each.
    const float shared = (innerMain - spacing_ * static_cast<float>(n - 1)) / static_cast<float>(n);

    // Sizes first: placing a child re-anchors it, which would change what its anchors give.
    sizes_.clear();
    float total = spacing_ * static_cast<float>(n - 1);
    for (RectTransform* c : children) {
        // x holds the size along the main axis and y the size across it, even in a column.
        Vector2 s{controlMain ? shared : ChildSize(*c, main, rect),
                  controlCross ? innerCross : ChildSize(*c, cross, rect)};
        total += s.x;
        sizes_.push_back(s);
    }
    float pos = StartOffset(main, total, rect);
    for (size_t i = 0; i < n; ++i) {
        float mainSize = sizes_[i].x, crossSize = sizes_[i].y;
        SetChildAlongAxis(*children[i], main, pos, mainSize);
        SetChildAlongAxis(*children[i], cross, StartOffset(cross, crossSize, rect), crossSize);
        pos += mainSize + spacing_;
    }
}

}  // namespace engine
