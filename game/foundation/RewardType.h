#pragma once

// What a reward row gives.
enum class RewardType : int {
    Default = 0,
    CatJelly = 1,
    Catnip = 2,
    Bell = 3,
    FurnitureShow = 4,
    ItemShow = 5,
    ExpendArea = 6,
    CutComic = 7,
    RegisterCat = 8,
    Item = 9,
    UILevel = 10,
};
