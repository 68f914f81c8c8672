#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "game/lobby/ChannelOptionObject.h"

// The music switch standing in the house.
class MusicOptionObject : public ChannelOptionObject {
public:
    static void Describe(engine::TypeBuilder<MusicOptionObject>& t);

protected:
    void Apply(bool on) override;
    void Store(bool on) override;
};
