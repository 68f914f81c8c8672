#pragma once
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/OptionObject.h"

namespace engine {
class Animator;
}

// The sound switch standing in the house: a tap flips the setting, applies it and stores it.
class SoundOptionObject : public OptionObject {
public:
    bool isOn = true;
    engine::Ref<engine::Animator> animator;

    void Init(bool isOn) override;
    void Toggling() override;
    void SetOnOff(bool isOn);

    static void Describe(engine::TypeBuilder<SoundOptionObject>& t);
};
