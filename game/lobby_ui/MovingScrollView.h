#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

namespace engine {
class Button;
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

// A list window that slides in from the screen's edge: the child "scrollView" carries the slide
// (from its hidden to its shown place), its fourth child is the close button, and the grid inside
// holds the list's buttons.
class MovingScrollView : public engine::Behaviour {
public:
    engine::Ref<Tweener::TweenUIPosition> twPosUI;
    engine::Ref<engine::Button> button;
    std::vector<std::function<void()>> ActClose;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::RectTransform> gridRect;
    // Authored: how much the grid grows per row of buttons.
    engine::Vector2 compontSize{0, 0};

    virtual ~MovingScrollView() = default;
    virtual void Init();
    virtual void OpenWindow();
    virtual void CloseWindow();

    bool isOpen() const { return _isOpen; }
    // Makes the grid tall enough for count buttons, so the list scrolls to its last row.
    void FitGrid(int count);

    static void Describe(engine::TypeBuilder<MovingScrollView>& t);

protected:
    bool _isOpen = false;
};
