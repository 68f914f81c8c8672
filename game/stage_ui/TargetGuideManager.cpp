#include "game/stage_ui/TargetGuideManager.h"

REGISTER_COMPONENT(TargetGuideManager, "TargetGuideManager");

void TargetGuideManager::Describe(engine::TypeBuilder<TargetGuideManager>&) {}
void TargetGuideManager::Init() {
    targetMarks.clear();
}
void TargetGuideManager::MakeTargetMark(const std::vector<engine::Ref<Target>>&, TargetType) {}
void TargetGuideManager::BaseSeting(TargetMark*) {}
void TargetGuideManager::GameoverProcess() {}
