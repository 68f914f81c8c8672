#pragma once
#include <functional>

#include "game/GameData/CfmFuncType.h"

// The pop-ups the stage interface asks for. The scene's pop-up manager sits on a higher floor and
// implements this, so the stage finds it in its own scene without naming it.
class StagePopUps {
public:
    virtual ~StagePopUps() = default;
    virtual void Init() = 0;
    // A confirm-with-function window (the lack-of-currency ones); action runs on its button.
    virtual void OpenPopCheckFunc(CfmFuncType type, std::function<void()> action) = 0;
    // A cost-and-reward window; action runs on its function button.
    virtual void OpenPopFunc(int costID, int rewardID, std::function<void()> action) = 0;
};
