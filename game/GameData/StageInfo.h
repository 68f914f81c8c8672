#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "game/foundation/Direction.h"
#include "game/foundation/TargetType.h"

class GameData;
class DataTargetRow;

// One stage as the stage scene builds it: start, limits, map pieces, targets, time and reward,
// gathered from the stage tables.
class StageInfo {
public:
    int id = 0;
    Direction direction = Direction::Default;
    engine::Vector2 startPos;
    engine::Vector2 limitLeftDown;
    engine::Vector2 limitRightUp;
    std::vector<int> floorMap;
    std::vector<int> highMap;
    std::vector<int> objectMap;
    std::vector<engine::Vector2> targetPoss;
    std::vector<int> targetValuesA;
    std::vector<int> targetValuesB;
    TargetType targetType = TargetType::Default;
    int stageTime = 0;
    engine::Vector2 targetReturnPos;
    int targetReturnNum = 0;
    int rewardID = 0;
    // The stage row and the floor-map and target rows it names were all found; a stage without
    // them cannot be played.
    bool valid = false;

    StageInfo() = default;
    // Reads stage No from data's tables and uses up the start options set on data (three extra
    // cats, extra time, speed), so they apply to this one stage only.
    StageInfo(GameData& data, int No);

    // Target groups from the first on, up to the first one on tile (0, 0); 0 without a row.
    static int CountTargets(const DataTargetRow* row);
};
