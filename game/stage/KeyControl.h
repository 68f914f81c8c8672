#pragma once
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

// Steering by the direction keys (arrows, WASD, a controller's stick and pad) while the stage is
// ready or in play; then the keys are the train's, not the interface focus's. It stands before
// the stage manager in the scene, so a key that goes down in a tic's frame counts at that tic.
class KeyControl : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<KeyControl>& t);

protected:
    void Update() override;
};
