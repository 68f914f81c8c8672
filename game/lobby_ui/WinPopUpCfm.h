#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameData/CfmType.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The confirmation window: a notice of the queue (new cat, furniture, UI level, sector, archive
// box) or a short message opened directly. Its one button closes it and runs the stored action.
class WinPopUpCfm : public WinPopUp {
public:
    engine::Ref<engine::Button> BtnCfm;
    Action BtnActtion;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> backIcon;
    engine::Ref<engine::Text> msg;
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    void Init() override;
    // A queued notice about reward row (or value) rewardId; msg is not shown.
    void OpenWin(CfmType cfmType, int rewardId, const std::string& msg, Action action);
    // A direct message of one of the kinds without a reward.
    void OpenWin(CfmType cfmType);
    void CloseWindow() override;

    // The notice's text id in the text table.
    static int TextID(CfmType cfmType);

    static void Describe(engine::TypeBuilder<WinPopUpCfm>& t);

private:
    void ResetIcon();
    void ShowWindow();

    // The icon as authored, shown by every notice that brings none of its own.
    engine::Sprite* defaultIcon_ = nullptr;
};
