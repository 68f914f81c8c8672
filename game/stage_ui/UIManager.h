#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ControllPad;
class GameUpPanel;
class GameWinOption;
class TargetGuideManager;
class TurialWindow;
class WinResult;

// The stage scene's interface, on the root of its interface prefab; the stage state machine
// drives it through a run: set-up, the count-down and the guide marks every frame, "go" at the
// first press, and the result windows at the end.
class UIManager : public MonoSingleton<UIManager> {
public:
    engine::Ref<ControllPad> controllPad;
    engine::Ref<TargetGuideManager> targetGuideMng;
    engine::Ref<GameUpPanel> gameUpPanel;
    engine::Ref<GameWinOption> winOption;
    engine::Ref<WinResult> winResult;
    engine::Ref<TurialWindow> turialWindow;
    engine::Ref<Tweener::Tween> readyScale;
    std::vector<engine::Ref<Tweener::Tween>> goScale;
    engine::Ref<engine::Image> newStage;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> countDown;

    void Init(bool isUsingPad, int padPosition);
    void SetNewStage(bool isNew);
    void CountDown(int count);
    void TrackingTarget();
    void SetReadyUpPanelGameState();
    void GoShot();
    void StopGoShot();
    void GameoverProcess();
    void PopGameOver();
    void PopClear(int rewardID);
    void PopInfinityClear(int rewardID);
    void PopLackCatJellyWindow();
    void PopLackSilverVineWindow();
    void PopLackBellWindow();
    void OpenTutorialWindow(int levelNo);
    void PopUpperShopProd(int costID, int rewardID);

    // For buttons and authored events.
    void OpenWinOption();
    // The scene change of a button was refused and the player stays: the buttons work again.
    void SceneChangeRefused();
    void SceneReset();
    void ReturnRobby();
    void SetCountingTargetNTime();

    static void Describe(engine::TypeBuilder<UIManager>& t);
};
