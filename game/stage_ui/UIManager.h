#pragma once
#include "game/foundation/MonoSingleton.h"

// The stage interface as the state machine drives it: the heads-up display, count-down, result
// and "not enough" windows. The panels behind these operations come with the stage interface; until
// then they do nothing. Inline, so the stage links without the interface's objects.
class UIManager : public MonoSingleton<UIManager> {
public:
    void Init(bool isUsingPad, int padPosition) {
        (void)isUsingPad;
        (void)padPosition;
    }
    void SetNewStage(bool isNew) { (void)isNew; }
    void CountDown(int count) { (void)count; }
    void TrackingTarget() {}
    void SetReadyUpPanelGameState() {}
    void GoShot() {}
    void GameoverProcess() {}
    void PopGameOver() {}
    void PopClear(int rewardID) { (void)rewardID; }
    void PopInfinityClear(int rewardID) { (void)rewardID; }
    void PopLackCatJellyWindow() {}
    void PopLackSilverVineWindow() {}
    void PopLackBellWindow() {}
    void OpenTutorialWindow(int levelNo) { (void)levelNo; }
    void PopUpperShopProd(int costID, int rewardID) {
        (void)costID;
        (void)rewardID;
    }
};
