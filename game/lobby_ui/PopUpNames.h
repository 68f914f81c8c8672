#pragma once
#include "game/foundation/CostType.h"
#include "game/foundation/RewardType.h"

// The names of currencies and rewards, as the icon atlases key their sprites.
class PopUpNames {
public:
    static const char* Of(CostType type);
    static const char* Of(RewardType type);
};
