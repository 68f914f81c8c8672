#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "game/lobby/ChannelOptionObject.h"

// The sound switch standing in the house.
class SoundOptionObject : public ChannelOptionObject {
public:
    static void Describe(engine::TypeBuilder<SoundOptionObject>& t);

protected:
    void Apply(bool on) override;
    void Store(bool on) override;
};
