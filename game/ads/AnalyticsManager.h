#pragma once
#include "game/foundation/MonoSingleton.h"
#include "game/stage/GameManager.h"

// The three analytics events of the game, sent to the platform's analytics service.
class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    // "GameOver": the stage's score in bands of ten. Inline, so that only the stage's callers
    // link the stage.
    void DoGameOver() {
        if (const GameManager* gm = GameManager::Instance()) DoGameOver(gm->curScore);
    }
    void DoGameOver(int curScore);
    // "GrandSlam": the grand slams so far and the stage just cleared.
    void GrandSlam();
    // "GatchaCat": catcount + 1, sent when a draw leaves the player on a count ending in 9.
    void GatheringCatCount(int catcount);
    // The gacha's rule for it: counts 9, 19, 29, … after a draw are reported.
    static bool IsReportedCatCount(int catCount) { return catCount % 10 == 9; }
};
