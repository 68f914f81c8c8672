#pragma once
#include <string>

#include "game/foundation/TargetType.h"

namespace engine {
class GameObject;
}  // namespace engine

// What the interface tells of a stage's goal, by its target kind: how many targets it asks for
// (the target manager's goal, so an area stage with two areas says two), the words for them on
// the ready banner, and the icon beside the count.
class StageGoal {
public:
    // Of the stage in the scene that holds from; 0 without one.
    static int Count(const engine::GameObject& from);
    // The text table row that follows the count on the ready banner.
    static int TextID(TargetType type);
    // The sprite of the target icon atlas; null keeps the authored icon.
    static const char* IconName(TargetType type);
    // The count in red, then the kind's words, in the player's language.
    static std::string ReadyText(const engine::GameObject& from, TargetType type);
};
