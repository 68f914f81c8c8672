/*
 * Fills a notice from its arguments, moving text and callback; the remaining fields keep their
 * defaults.
 */
#include "game/GameData/PopUpInfo.h"

#include <utility>

PopUpInfo::PopUpInfo(PopUpType popUpType, CfmType cfmType, int rewardID, std::string msg,
                     std::function<void()> action)
    : popUpType(popUpType),
      cfmType(cfmType),
      value1(rewardID),
      msg(std::move(msg)),
      action(std::move(action)) {}
