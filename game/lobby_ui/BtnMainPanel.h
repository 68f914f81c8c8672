#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIScale.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One panel of the currency bar: shows its number and, on a press, its help bubble.
class BtnMainPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<Tweener::TweenUIScale> twScale;
    std::function<void(int)> OpenHelpWindow;
    bool isOpen = false;

    virtual void Init(std::function<void(int)> action);
    virtual void PushOpen();
    virtual void PushClose();
    // The help bubble's shop button ("BtnShop" under "Help"), when the bubble has one.
    void InitShop(std::function<void()> openShop);
    virtual void ShowOwnNumber() {}
    // The number its help bubble goes by.
    virtual int helpNumber() const = 0;
};
