#pragma once

// The counters and events that condition rows watch.
enum class ConditionType : int {
    Default = 0,
    ClearStage = 1,
    AppearCat = 2,
    UILevelUp = 3,
    OpenSector = 4,
    NewFurniture = 5,
    BestScore = 6,
    GrandSlam = 7,
    HitHighCount = 8,
    FallingCount = 9,
    EdgeHitCount = 10,
    CatHitcount = 11,
    GameCount = 12,
    ADCount = 13,
};
