#pragma once

// A stage's target kind, as the stage tables number it.
enum class TargetType : int {
    Default = 0,
    AreaBase = 1,
    Food = 2,
    GarheringCat = 3,
    Fight = 4,
    AreaBoss1 = 5,
    RandomNormal = 6,
    SpeedUp = 7,
    SpeedDown = 8,
};
