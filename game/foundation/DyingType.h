#pragma once

// Why a stage run ended in a game over.
enum class DyingType : int {
    Default = 0,
    Falling = 1,
    Shocking = 2,
    HitHigh = 3,
    AreaTimeOver = 4,
    CatHit = 5,
    EdgeHit = 6,
};
