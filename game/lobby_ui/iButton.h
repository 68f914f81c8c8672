#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
}

// A menu button: its button on the same object runs the action given at set-up.
class iButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    virtual void Init(std::function<void()> action);
    virtual void SetNew(bool isNew) { (void)isNew; }

    static void Describe(engine::TypeBuilder<iButton>& t);
};
