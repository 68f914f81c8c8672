#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A product or a sale: the reward's icon and amount, and a function button with the price (or
// without one, for a reward alone). The cancel button drops the stored action.
class WinPopUpFunc : public WinPopUp {
public:
    engine::Ref<engine::Button> BtnCcl;
    std::vector<engine::Ref<engine::Button>> BtnFuncs;
    Action BtnActtion;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> cost;

    void Init() override;
    void OpenWin(int costId, int rewardId, Action func);
    void OpenWin(int rewardId, Action func);
    void BtnFuncPush();
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<WinPopUpFunc>& t);

private:
    void ShowReward(int rewardId);
    bool isPush_ = false;
};
