/*
 * Turns moments of the game into named events with integer values and passes them to the installed
 * analytics service.
 */
#include "game/ads/AnalyticsManager.h"

#include "game/GameData/GameData.h"
#include "game/ads/AnalyticsService.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(AnalyticsManager, "AnalyticsManager")

void AnalyticsManager::DoGameOver(int curScore) {
    // Integer division drops the last digit: a score of 27 is sent as 2, and 9 as 0.
    AnalyticsService::Get().CustomEvent("GameOver", {{"GameScore", curScore / 10}});
}

void AnalyticsManager::GrandSlam() {
    AnalyticsService::Get().CustomEvent("GrandSlam",
                                        {{"GrandSlamCount", UserInfoManager::Instance()->GetGrandSlamCount()},
                                         {"GrandSlamMapID", GameData::Instance()->stageInfo.id}});
}

void AnalyticsManager::GatheringCatCount(int catcount) {
    AnalyticsService::Get().CustomEvent("GatchaCat", {{"CatCount", catcount + 1}});
}
