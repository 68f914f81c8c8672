#pragma once
#include <functional>
#include <string>

#include "game/foundation/ConditionType.h"
#include "game/foundation/CostType.h"
#include "game/foundation/MainManager.h"
#include "game/foundation/RewardType.h"

// Ties a cost row to what it buys, runs chains of rewards, and turns a met condition into a
// notice for the lobby.
class DealManager {
public:
    // What deals ask of the lobby. The lobby manager implements it; without one those requests
    // are dropped with an error line.
    class Lobby {
    public:
        virtual ~Lobby();
        virtual void CatJellyFull() = 0;
        virtual void SetCameraTarget(RewardType rewardType, int rewardID) = 0;
        virtual void OpenSector(int sectorNum) = 0;
        virtual void ShowNewFurniture(int id) = 0;
    };

    // Pays cost row costID, then runs act; main hears about a currency the player lacks.
    static void RequestDeal(MainManager* main, int costID, const std::function<void()>& act);
    // Pays cost row costID for reward row rewardID, then runs act.
    static void RequestDeal(MainManager* main, int costID, int rewardID, const std::function<void()>& act);
    // Grants reward row rewardID and the rows chained behind it through Value2.
    static void EarnReward(int rewardID);
    static void RequestCondition(ConditionType type, int conditionValue);

    // The RewardID of the first condition row of that kind and value; 0 when there is none.
    static int SearchConditionID(ConditionType type, int value);
    static int GetRewardIDToCondition(ConditionType type, int conditionValue);
    static std::string SearchCostID(int id, int& cost);
    static std::string SearchRewardID(int id, int& value1);
    static std::string SearchRewardID(int id, int& value1, int& value2);
};
