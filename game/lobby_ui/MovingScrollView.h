#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class GridLayoutGroup;
class RectTransform;
}  // namespace engine
namespace Tweener {
class TweenUIPosition;
}

// A lobby window that slides in and out: the child "scrollView" carries the slide, the button in
// its fourth child closes it, and a grid among its children holds the window's buttons.
class MovingScrollView : public engine::Behaviour {
public:
    engine::Ref<Tweener::TweenUIPosition> twPosUI;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::RectTransform> gridRect;
    engine::Vector2 compontSize{};
    std::function<void()> ActClose;

    virtual void Init();
    virtual void OpenWindow();
    virtual void CloseWindow();
    bool isOpen() const { return _isOpen; }

    static void Describe(engine::TypeBuilder<MovingScrollView>& t);

protected:
    bool _isOpen = false;
};
