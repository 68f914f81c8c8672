#pragma once

// The function button of a confirm-with-function window or of the achievement box. 4 is unused.
enum class CfmFuncType : int {
    LackOfCatnip = 0,
    LackOfBell = 1,
    LackOfCatJelly = 2,
    PurchaseItem = 3,
    BestScore = 5,
    GrandSlam = 6,
    HitHighCount = 7,
    FallingCount = 8,
    EdgeHitCount = 9,
    CatHitcount = 10,
    GameCount = 11,
    ADCount = 12,
    HaveCatNChangeLeader = 13,
    AndroidQuit = 14,
};
