#pragma once
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

// A fixed interface text of the lobby, looked up in the text table by number in the player's
// language when it first runs.
class LobbyLabel : public engine::Behaviour {
public:
    int textID = 0;

    static void Describe(engine::TypeBuilder<LobbyLabel>& t);

protected:
    void Start() override;
};
