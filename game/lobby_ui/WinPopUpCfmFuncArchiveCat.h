#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameData/CfmFuncType.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The achievement box: an archive cat's silhouette, its achievement and the progress towards it;
// the open button shows once the achievement is reached.
class WinPopUpCfmFuncArchiveCat : public WinPopUp {
public:
    engine::Ref<engine::Button> BtnCfm;
    std::vector<engine::Ref<engine::Button>> BtnFuncs;
    Action BtnActtion;
    engine::Ref<engine::Image> backIcon;
    engine::Ref<engine::Image> frontIcon;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Text> msg;
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    void Init() override;
    // catID is the box's ID (90000 + the cat's number) or the number itself.
    void OpenWinArchive(CfmFuncType type, Action func, bool isOpen, int archiveValue, int catID);
    void BtnFuncPush();
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<WinPopUpCfmFuncArchiveCat>& t);

private:
    bool isPush_ = false;
};
