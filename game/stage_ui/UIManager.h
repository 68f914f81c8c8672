#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameData/CfmFuncType.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/MonoSingleton.h"
#include "game/stage/StageUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ControllPad;
class StagePopUps;
class GameUpPanel;
class GameWinOption;
class TargetGuideManager;
class TurialWindow;
class WinResult;

// The stage scene's interface, on the root of its interface prefab; the stage state machine
// drives it through a run: set-up, the count-down and the guide marks every frame, "go" at the
// first press, and the result windows at the end.
class UIManager : public MonoSingleton<UIManager, SingletonScope::Scene>, public StageUI {
public:
    engine::Ref<ControllPad> controllPad;
    engine::Ref<TargetGuideManager> targetGuideMng;
    engine::Ref<GameUpPanel> gameUpPanel;
    engine::Ref<GameWinOption> winOption;
    engine::Ref<WinResult> winResult;
    engine::Ref<TurialWindow> turialWindow;
    // The scene's pop-up manager, reached through the requests the stage makes of it.
    engine::Ref<engine::Behaviour> popUpManager;
    engine::Ref<engine::Behaviour> winShop;
    engine::Ref<Tweener::Tween> readyScale;
    std::vector<engine::Ref<Tweener::Tween>> goScale;
    engine::Ref<engine::Image> newStage;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> countDown;

    void Init(bool isUsingPad, int padPosition) override;
    // The banner says the stage is still loading (before Init, while the cat templates load).
    void ShowLoading() override;
    void SetNewStage(bool isNew) override;
    void CountDown(int count) override;
    void TrackingTarget() override;
    void SetReadyUpPanelGameState() override;
    void GoShot() override;
    void StopGoShot();
    void GameoverProcess() override;
    void PopGameOver() override;
    void PopClear(int rewardID) override;
    void PopInfinityClear(int rewardID) override;
    void PopLackCatJellyWindow() override;
    void PopLackSilverVineWindow() override;
    void PopLackBellWindow() override;
    void OpenTutorialWindow(int levelNo) override;
    void PopUpperShopProd(int costID, int rewardID) override;
    bool TutorialButtons(std::vector<TutorialButton>& out) const override;
    // The currency shop on its tab: 0 cat jelly, 1 catnip, 2 bell.
    void OpenWinShop(int tab);

    // For buttons and authored events.
    void OpenWinOption();
    // The scene change of a button was refused and the player stays: the buttons work again.
    void SceneChangeRefused() override;
    void SceneReset();
    void ReturnRobby();
    void SetCountingTargetNTime();

    static void Describe(engine::TypeBuilder<UIManager>& t);

private:
    // The pop-up manager found at Init; null, with "Can't Find PopUpManager", when there is none.
    StagePopUps* PopUps();
    void PopLack(CfmFuncType type, int shopTab);
};
