#pragma once
#include <functional>
#include <string>

#include "game/GameData/CfmFuncType.h"
#include "game/GameData/CfmType.h"
#include "game/GameData/PopUpType.h"

// One notice waiting in the repository's queue until the lobby shows it. It lives next to the
// repository so that a stage can queue notices for the lobby that follows.
class PopUpInfo {
public:
    PopUpType popUpType = PopUpType::Default;
    CfmFuncType cfmFuncType = CfmFuncType::LackOfCatnip;  // not set by the queue
    CfmType cfmType = CfmType::FurnitureShow;
    std::string iconName;  // not set by the queue
    int value1 = 0;        // the reward ID (or value) the notice is about
    int value2 = 0;        // not set by the queue
    std::string msg;
    std::function<void()> action;  // runs when the notice is confirmed

    PopUpInfo() = default;
    PopUpInfo(PopUpType popUpType, CfmType cfmType, int rewardID, std::string msg,
              std::function<void()> action);
};
