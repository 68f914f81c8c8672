#pragma once
#include "engine/core/Behaviour.h"

// Base of the map objects that react to contacts; its sector calls Init once at set-up.
class TouchObject : public engine::Behaviour {
public:
    virtual void Init() {}
    virtual void EnterZone() {}
    virtual void ExitZone() {}
};
