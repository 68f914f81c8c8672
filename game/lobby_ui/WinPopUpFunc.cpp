/*
 * Offers a reward behind one function button, either for a price or free. Both OpenWin forms store
 * the action, clear isPush_, fill the button's label and let ShowReward set the icon and amount
 * before the window appears. Nothing is charged here: a press hands the stored action to RunOnce,
 * and paying is left to that action.
 */
#include "game/lobby_ui/WinPopUpFunc.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/RewardType.h"
#include "game/profile/DealManager.h"

REGISTER_COMPONENT(WinPopUpFunc, "WinPopUpFunc");

void WinPopUpFunc::Describe(engine::TypeBuilder<WinPopUpFunc>& t) {
    t.Inherits<WinPopUp>();
}

namespace {
constexpr int kOkText = 420;
}

void WinPopUpFunc::Init() {
    BtnCcl = Part<engine::Button>("BtnCcl");
    icon = Part<engine::Image>("icon");
    msg = Part<engine::Text>("msg");
    // Emptied so that a repeated Init does not list the button twice.
    BtnFuncs.clear();
    engine::Ref<WinPopUpFunc> self(this);
    if (auto* func = Part<engine::Button>("BtnFunc")) {
        BtnFuncs.emplace_back(func);
        OnClick(func, [self] {
            if (self) self->BtnFuncPush();
        });
        // Both are looked up under the function button, so without it they stay null and no price
        // is filled in.
        costIcon = HudParts::Get<engine::Image>(func->gameObject(), "costIcon");
        cost = HudParts::Get<engine::Text>(func->gameObject(), "cost");
    }
    if (BtnCcl)
        OnClick(BtnCcl.get(), [self] {
            if (self) self->CloseWindow();
        });
    Show(false);
}

// SearchRewardID fills both values and gives the icon name; the row is read again just for its
// type. With value1 3 and value2 5 an item reads "x5" and a currency "x3"; a missing row is
// treated like a currency.
void WinPopUpFunc::ShowReward(int rewardId) {
    GameData* data = GameData::Instance();
    int value1 = 0, value2 = 0;
    const std::string iconName = DealManager::SearchRewardID(rewardId, value1, value2);
    const DataRewardRow* row = data->dataReward.FindID(rewardId);
    // An item reward counts in Value2; every currency counts in Value1, its Value2 chains on.
    const bool isItem = row && static_cast<RewardType>(row->RewardType()) == RewardType::Item;
    if (msg) msg->SetText("x" + std::to_string(isItem ? value2 : value1));
    SetSprite(icon.get(), data->iconReward, iconName);
}

void WinPopUpFunc::OpenWin(int costId, int rewardId, Action func) {
    BtnActtion = std::move(func);
    isPush_ = false;
    int price = 0;
    const std::string costName = DealManager::SearchCostID(costId, price);
    if (cost) cost->SetText(std::to_string(price));
    if (costIcon) {
        // The free form hides this icon, so a priced open has to bring it back.
        SetActive(costIcon.get(), true);
        // The cost icon file of the row, or the same name in the cost atlas.
        if (auto* sprite = engine::Resources::TryLoad<engine::Sprite>(StaticData::Path_IconCost + costName))
            costIcon->SetSprite(sprite);
        else
            SetSprite(costIcon.get(), GameData::Instance()->iconCost, costName);
    }
    ShowReward(rewardId);
    Show(true);
}

void WinPopUpFunc::OpenWin(int rewardId, Action func) {
    BtnActtion = std::move(func);
    isPush_ = false;
    SetActive(costIcon.get(), false);
    if (cost) cost->SetText(GameData::Instance()->GetNationLanguage(kOkText));
    ShowReward(rewardId);
    Show(true);
}

void WinPopUpFunc::BtnFuncPush() {
    RunOnce(isPush_, BtnActtion);  // the button spends currency
}

// Once cancelled, no action is left to run; each OpenWin brings its own.
void WinPopUpFunc::CloseWindow() {
    BtnActtion = nullptr;
    Show(false);
}
