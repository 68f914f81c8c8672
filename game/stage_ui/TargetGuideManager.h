#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/TargetType.h"

class Target;
class TargetMark;

// One edge-of-screen mark per stage target, in target order, so the interface's tracking pairs
// target i with targetMarks[i]. The tracking places, turns, shows and hides them.
class TargetGuideManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<TargetMark>> targetMarks;

    void Init();
    // A mark from the kind's template for each target, initialised, under this object and hidden
    // until the tracking first places it. A target of a kind without a mark gets none.
    void MakeTargetMark(const std::vector<engine::Ref<Target>>& targets, TargetType targetType);
    void BaseSeting(TargetMark* targetMark);
    void GameoverProcess();

    static void Describe(engine::TypeBuilder<TargetGuideManager>& t);

private:
    TargetMark* MakeMark(Target& target, TargetType targetType);
};
