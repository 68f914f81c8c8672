#pragma once
// Declared early for ControlObject; its owner fills it in.
#include "engine/core/Behaviour.h"

// Base of the switches standing in the lobby world; a tap on one calls Toggling.
class OptionObject : public engine::Behaviour {
public:
    virtual void Init(bool isOn) { (void)isOn; }
    virtual void Toggling() {}
};
