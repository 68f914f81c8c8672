/*
 * Checks, spends and earns the currencies and items in the profile record. CheckCost only answers;
 * SpendCost tests the balance again before taking anything. SpendCost and EarnReward save once at
 * the end, while the jelly and item helpers leave saving to their caller, which lets EarnReward
 * use them without a second save.
 */
#include "game/profile/ProfileCurrencies.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/GameData/StaticData.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

std::optional<bool> ProfileCurrencies::CheckCost(CostType costType, int cost) const {
    switch (costType) {
        case CostType::CatJelly:
            return record_.catJelly >= cost;
        case CostType::Catnip:
            return record_.catnip >= cost;
        case CostType::Bell:
            return record_.bell >= cost;
        default:
            // No value means the type is not a currency held here, as distinct from false for too
            // little money.
            return std::nullopt;
    }
}

void ProfileCurrencies::SpendCost(CostType costType, int cost) {
    // A balance that is too small is left whole: with 20 held and a cost of 30 it stays 20 and a
    // line is logged.
    auto spend = [cost](int& balance, const char* lack) {
        if (balance < cost)
            Log::Info(lack);
        else
            balance -= cost;
    };
    switch (costType) {
        case CostType::CatJelly:
            spend(record_.catJelly, "Something Wrong : Spend CatJelly");
            break;
        case CostType::Catnip:
            spend(record_.catnip, "Something Wrong : Spend Catnip");
            break;
        case CostType::Bell:
            spend(record_.bell, "Something Wrong : Spend Bell");
            break;
        default:
            Log::Error("Unknown Cost Type");
    }
    owner_.SaveUserInfo();
}

void ProfileCurrencies::EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2) {
    switch (rewardType) {
        case RewardType::CatJelly:
            AddCatJelly(rewardValue1);
            break;
        case RewardType::Catnip:
            record_.catnip += rewardValue1;
            break;
        case RewardType::Bell:
            record_.bell += rewardValue1;
            break;
        case RewardType::Item:
            // For an item the first value is its ID and the second the count; the other rewards
            // ignore the second.
            AddItem(rewardValue1, rewardValue2);
            break;
        default:
            Log::Info("Unknown Reward Type");
    }
    owner_.SaveUserInfo();
}

void ProfileCurrencies::AddCatJelly(int money) {
    // Adds in 64 bits, so a large reward reaches the cap instead of overflowing int.
    const long long sum = static_cast<long long>(record_.catJelly) + money;
    record_.catJelly = static_cast<int>(std::min<long long>(sum, StaticData::MaxCatJelly));
}

bool ProfileCurrencies::isMaxCatJelly() const {
    // Tests equality, which relies on AddCatJelly holding the balance at or below the cap.
    return record_.catJelly == StaticData::MaxCatJelly;
}

void ProfileCurrencies::AddItem(int id, int count) {
    Log::Info("Item : " + std::to_string(id) + " , " + std::to_string(count));
    for (auto& item : record_.invenItemInfos)
        if (item.id == id) {
            // Owned kinds grow in place, keeping one entry per ID.
            item.count += count;
            return;
        }
    record_.invenItemInfos.emplace_back(id, count);
}

void ProfileCurrencies::SpendItem(int id) {
    auto& items = record_.invenItemInfos;
    auto it = std::find_if(items.begin(), items.end(), [id](const ItemInfo& i) { return i.id == id; });
    if (it == items.end()) return;
    // The last one takes its entry with it, so no entry is left at 0. An ID not owned is ignored.
    if (it->count == 1)
        items.erase(it);
    else
        --it->count;
}
