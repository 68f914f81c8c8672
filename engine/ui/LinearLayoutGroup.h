#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), spacing apart. A group that
// controls a child size sets it: along the row the children share the room left by padding and
// spacing equally, across it they fill the room. Otherwise children keep their own sizes.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool controlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool on);
    bool controlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool on);

    static void Describe(TypeBuilder<LinearLayoutGroup>& t);

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void Arrange(const Rect& rect, const std::vector<RectTransform*>& children) override;

    float spacing_ = 0;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;

private:
    int axis_;                    // 0: a row, 1: a column
    std::vector<Vector2> sizes_;  // per child: along and across, reused between passes
};

}  // namespace engine
