#pragma once
#include "game/foundation/CostType.h"

// The running scene's manager (stage, lobby or gacha), as deals see it: told when the player
// cannot pay, it opens that scene's own "not enough" window.
class MainManager {
public:
    virtual ~MainManager();
    virtual void LackOfCost(CostType costType) = 0;
};
