/*
 * Answers what a stage asks for by combining the target manager's count with fixed tables keyed by
 * target type. ReadyText joins Count and TextID into the banner line; IconName stands apart and
 * serves the icon.
 */
#include "game/stage_ui/StageGoal.h"

#include "game/GameData/GameData.h"
#include "game/stage/TargetManager.h"

int StageGoal::Count(const engine::GameObject& from) {
    const TargetManager* targets = TargetManager::Of(from);
    return targets ? targets->targetAmountNum : 0;
}

int StageGoal::TextID(TargetType type) {
    switch (type) {
        case TargetType::AreaBase:
            return 70;
        case TargetType::Food:
            return 71;
        case TargetType::GarheringCat:
            return 72;
        case TargetType::Fight:
            return 73;
        case TargetType::AreaBoss1:
            return 74;
        default:
            return 1;  // the random boxes
    }
}

const char* StageGoal::IconName(TargetType type) {
    switch (type) {
        case TargetType::Food:
            return "fish_icon_02";
        case TargetType::AreaBoss1:
            return "FlagIcon_02";
        case TargetType::AreaBase:
            return "FlagIcon_00";
        case TargetType::GarheringCat:
            return "catbox_icon";
        case TargetType::Fight:
            return "fight_icon";
        default:
            // The random kinds have no icon of their own, so callers must handle null.
            return nullptr;
    }
}

std::string StageGoal::ReadyText(const engine::GameObject& from, TargetType type) {
    // With two targets of type AreaBase this gives a space, a red 2, a space and text 70.
    return " <color=#ff0000>" + std::to_string(Count(from)) + "</color> " +
           GameData::Instance()->GetNationLanguage(TextID(type));
}
