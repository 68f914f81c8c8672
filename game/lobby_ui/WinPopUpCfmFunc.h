#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameData/CfmFuncType.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The confirm-with-function window: a message with one function button chosen by its kind (a
// currency shop, quitting, making a cat the leader) besides the check button that only closes.
class WinPopUpCfmFunc : public WinPopUp {
public:
    engine::Ref<engine::Button> BtnCfm;
    std::vector<engine::Ref<engine::Button>> BtnFuncs;
    Action BtnActtion;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> backIcon1;
    engine::Ref<engine::Image> backIcon;
    engine::Ref<engine::Image> frontIcon;
    engine::Ref<engine::Text> msg;
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    bool isPush = false;

    void Init() override;
    // Kinds without a button here show nothing.
    void OpenWin(CfmFuncType type, Action func);
    // The cat form: the cat's face and name.
    void OpenWinCat(CfmFuncType type, Action func, int catID);
    void BtnFuncPush();
    void CloseWindow() override;

    engine::Button* SearchBtn(std::string_view name) const;
    void BtnFuncsOff();

    // The function button's object name and the message's text id; null and 0 for kinds this
    // window does not handle.
    static const char* ButtonName(CfmFuncType type);
    static int TextID(CfmFuncType type);

    static void Describe(engine::TypeBuilder<WinPopUpCfmFunc>& t);

private:
    void ShowButtonAndWindow(engine::Button* button);
    engine::Sprite* defaultIcon_ = nullptr;
};
