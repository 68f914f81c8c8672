#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The option window of the lobby and the stage: its first child is the window body, shown while
// open; the first button inside closes it. The sound and music switches in it act on their own.
class WinOption : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameObj;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Button> btnClose;

    virtual void Init();
    virtual void OpenWindow();
    virtual void CloseWindow();

    bool isOpen() const { return gameObj && gameObj->activeSelf(); }

    static void Describe(engine::TypeBuilder<WinOption>& t);
};
