#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/iButton.h"

namespace Tweener {
class TweenUIPosition;
class TweenUIScale;
}  // namespace Tweener

// A button of the furniture selection menu: hidden until its step of the menu shows it, then
// popping out with its tweens.
class MenuSelectFurnitureButton : public iButton {
public:
    engine::Ref<Tweener::TweenUIPosition> twPos;
    engine::Ref<Tweener::TweenUIScale> twScale;
    bool isOn = false;

    void Init(std::function<void()> action) override;
    virtual void ShowBtn();
    void HideBtn();

    static void Describe(engine::TypeBuilder<MenuSelectFurnitureButton>& t);
};
