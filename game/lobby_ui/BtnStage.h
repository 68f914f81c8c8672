#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

namespace engine {
class Button;
}

// The lobby's stage button: starts a run once, and slides off the screen while the menu is open.
class BtnStage : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // From on the screen to off it.
    engine::Ref<Tweener::TweenUIPosition> twPos;
    bool isPressed = false;
    bool isInCanvas = true;

    void Init(std::function<void()> action);
    void SetUILevel(int uiLevel) { (void)uiLevel; }
    void OpenUILevel(int level, bool isNew) {
        (void)level;
        (void)isNew;
    }
    void IntoCanvas(bool isIn);

    static void Describe(engine::TypeBuilder<BtnStage>& t);
};
