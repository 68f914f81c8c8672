#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// A music or sound switch of the pause window: a press turns the channel on or off, keeps the
// choice in the profile and shows the child "Off" (a slash over the icon) while off.
class BtnAudioSwitch : public engine::Behaviour {
public:
    bool isMusic = false;  // authored: the music channel, else every sound channel

    void Init();
    void Toggle();
    bool isOn() const;

    static void Describe(engine::TypeBuilder<BtnAudioSwitch>& t);

private:
    void Show();

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> off;
};
