#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/TargetType.h"

class Target;
class TargetMark;

// Declared early for UIManager; its owner fills it in.
// One edge-of-screen mark per stage target, indexed like the target list.
class TargetGuideManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<TargetMark>> targetMarks;

    void Init();
    void MakeTargetMark(const std::vector<engine::Ref<Target>>& targets, TargetType targetType);
    void BaseSeting(TargetMark* targetMark);
    void GameoverProcess();

    static void Describe(engine::TypeBuilder<TargetGuideManager>& t);
};
