#pragma once
#include <vector>

namespace engine {
class Button;
}  // namespace engine

// What the stage asks of its interface. The stage interface's manager implements it; the stage
// sits below the interface and reaches it only through this.
class StageUI {
public:
    virtual ~StageUI();

    virtual void Init(bool isUsingPad, int padPosition) = 0;
    // The stage is still loading (a direct start waiting for the cat templates).
    virtual void ShowLoading() = 0;
    virtual void SetNewStage(bool isNew) = 0;
    virtual void CountDown(int count) = 0;
    virtual void TrackingTarget() = 0;
    virtual void SetReadyUpPanelGameState() = 0;
    virtual void GoShot() = 0;  // the "go" at the first press
    virtual void GameoverProcess() = 0;
    virtual void PopGameOver() = 0;
    virtual void PopClear(int rewardID) = 0;
    virtual void PopInfinityClear(int rewardID) = 0;
    virtual void PopLackCatJellyWindow() = 0;
    virtual void PopLackSilverVineWindow() = 0;
    virtual void PopLackBellWindow() = 0;
    virtual void OpenTutorialWindow(int levelNo) = 0;
    virtual void PopUpperShopProd(int costID, int rewardID) = 0;
    // A scene change was refused: the buttons that asked for it work again.
    virtual void SceneChangeRefused() = 0;

    // A button of the tutorial window, for the autoplay bot; appearing while it still grows in.
    struct TutorialButton {
        const engine::Button* button = nullptr;
        bool appearing = false;
    };
    // The tutorial window's next and close buttons in the order a reader presses them; false
    // when the interface has no tutorial window.
    virtual bool TutorialButtons(std::vector<TutorialButton>& out) const = 0;
};
