/*
 * Creates the guide marks for a stage's targets and keeps them in one list. MakeTargetMark takes
 * each target through MakeMark, which picks the template and mark class by type, then through
 * BaseSeting, which parents and lists the mark, and finally hides it. Init empties the list before
 * a new set is made, and GameoverProcess passes the end of the game on to the marks still alive.
 */
#include "game/stage_ui/TargetGuideManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"
#include "game/stage/RandomCatBox.h"
#include "game/stage/RandomCatnip.h"
#include "game/stage/RandomSlowCatBox.h"
#include "game/stage/RandomSpeedCatBox.h"
#include "game/stage/Target.h"
#include "game/stage_ui/AreaMark.h"
#include "game/stage_ui/CatBoxMark.h"
#include "game/stage_ui/EnemyCatMark.h"
#include "game/stage_ui/FoodMark.h"
#include "game/stage_ui/TargetMark.h"

REGISTER_COMPONENT(TargetGuideManager, "TargetGuideManager");

namespace {

// A mark of type M from its template, made under the manager at its origin (an interface element
// has no use for the world origin); null, with one line, when the template is missing or holds
// another kind.
template <class M>
M* Spawn(const std::string& path, engine::GameObject* parent) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(prefab, parent);
    M* mark = obj ? obj->GetComponent<M>() : nullptr;
    // An instance without the expected component is destroyed, so no stray object stays under the
    // manager and the caller gets null.
    if (!mark) {
        engine::Log::Error("Wrong target mark " + path);
        if (obj) engine::Destroy(obj);
    }
    return mark;
}

// For marks whose Init takes no argument. Init runs only after the component was found.
template <class M>
M* SpawnInit(const std::string& path, engine::GameObject* parent) {
    M* mark = Spawn<M>(path, parent);
    if (mark) mark->Init();
    return mark;
}

// Area marks need the target's ReturnTime at initialisation, so they cannot go through SpawnInit.
AreaMark* SpawnArea(const std::string& path, engine::GameObject* parent, Target& area) {
    AreaMark* mark = Spawn<AreaMark>(path, parent);
    if (mark) mark->Init(area.ReturnTime());
    return mark;
}

}  // namespace

void TargetGuideManager::Describe(engine::TypeBuilder<TargetGuideManager>&) {}

void TargetGuideManager::Init() {
    // Only the list is emptied; the mark objects themselves are not destroyed here.
    targetMarks.clear();
}

TargetMark* TargetGuideManager::MakeMark(Target& target, TargetType targetType) {
    switch (targetType) {
        case TargetType::AreaBase:
            return SpawnArea(StaticData::Path_TargetAreaMark, gameObject(), target);
        case TargetType::AreaBoss1:
            return SpawnArea(StaticData::Path_TargetAreaBossMark, gameObject(), target);
        case TargetType::GarheringCat:
            return SpawnInit<CatBoxMark>(StaticData::Path_TargetCatboxMark, gameObject());
        case TargetType::Food:
            return SpawnInit<FoodMark>(StaticData::Path_TargetFoodMark, gameObject());
        case TargetType::Fight:
            // Not initialised: the template binds its arrow.
            return Spawn<EnemyCatMark>(StaticData::Path_TargetEnemyCatMark, gameObject());
        // One type covers four different boxes, so the target's class decides. The two cat box
        // speeds and the normal box share CatBoxMark and differ only in template, while catnip
        // uses FoodMark. A random target of another class gets no mark.
        case TargetType::RandomNormal:
            if (dynamic_cast<RandomCatBox*>(&target))
                return SpawnInit<CatBoxMark>(StaticData::Path_TargetRandomCatboxMark, gameObject());
            if (dynamic_cast<RandomCatnip*>(&target))
                return SpawnInit<FoodMark>(StaticData::Path_TargetRandomCatnipMark, gameObject());
            if (dynamic_cast<RandomSpeedCatBox*>(&target))
                return SpawnInit<CatBoxMark>(StaticData::Path_TargetRandomSpeedCatboxMark, gameObject());
            if (dynamic_cast<RandomSlowCatBox*>(&target))
                return SpawnInit<CatBoxMark>(StaticData::Path_TargetRandomSlowCatboxMark, gameObject());
            return nullptr;
        default:
            return nullptr;
    }
}

// Marks are appended, so a second call adds to those of the first. All targets of one call share
// the given type.
void TargetGuideManager::MakeTargetMark(const std::vector<engine::Ref<Target>>& targets,
                                        TargetType targetType) {
    for (const auto& target : targets) {
        // A reference whose target is gone is passed over before MakeMark dereferences it.
        if (!target) continue;
        TargetMark* mark = MakeMark(*target, targetType);
        if (!mark) continue;
        BaseSeting(mark);
        // Nothing tracks it before the ready state: no flash of every mark in the middle.
        mark->gameObject()->SetActive(false);
    }
}

// Takes a mark into the list that GameoverProcess walks. Null is ignored.
void TargetGuideManager::BaseSeting(TargetMark* targetMark) {
    if (!targetMark) return;
    // Local values kept: the mark belongs to the interface, not to the world.
    targetMark->gameObject()->SetParent(gameObject(), false);
    targetMarks.emplace_back(targetMark);
}

void TargetGuideManager::GameoverProcess() {
    // The list holds references, so a mark destroyed in the meantime tests false and is skipped.
    for (auto& mark : targetMarks)
        if (mark) mark->GameoverProcess();
}
