#pragma once
#include "engine/core/Ref.h"
#include "game/stage/OptionObject.h"

namespace engine {
class Animator;
}

// A switch standing in the house for one audio channel: a tap flips the setting, applies it at
// once and stores it in the profile; its animator's "OnOff" shows which way it stands.
class ChannelOptionObject : public OptionObject {
public:
    bool isOn = true;
    engine::Ref<engine::Animator> animator;

    void Init(bool isOn) override;
    void Toggling() override;
    void SetOnOff(bool isOn);

protected:
    virtual void Apply(bool on) = 0;  // to the audio channel
    virtual void Store(bool on) = 0;  // to the profile
};
