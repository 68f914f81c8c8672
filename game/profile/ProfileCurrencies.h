#pragma once
#include <optional>

#include "game/foundation/CostType.h"
#include "game/foundation/RewardType.h"

class UserInfo;
class UserInfoManager;

// The three currencies and the items: costs checked and spent, rewards earned. The profile manager
// owns it over its record and forwards its operations; changes save through the manager, so they
// join its edits.
class ProfileCurrencies {
public:
    ProfileCurrencies(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    std::optional<bool> CheckCost(CostType costType, int cost) const;
    void SpendCost(CostType costType, int cost);
    void EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2);
    void AddCatJelly(int money);  // capped, no save
    bool isMaxCatJelly() const;
    void AddItem(int id, int count);  // no save
    void SpendItem(int id);           // no save

private:
    UserInfoManager& owner_;
    UserInfo& record_;
};
