/*
 * Creates the sectors listed in the stage info, sets them up and passes stage events on to them.
 * Init needs the stage info loaded and has to run before the relays, which do nothing while the
 * list is empty. Each reference is checked before use, so an empty one does not stop the others.
 */
#include "game/stage/ObjectManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/stage/ObjectSector.h"
#include "game/stage/ObjectSectorAni.h"

REGISTER_COMPONENT(ObjectManager, "ObjectManager")

void ObjectManager::Init(int stageNum) {
    (void)stageNum;
    for (int n : GameData::Instance()->stageInfo.objectMap) {
        // A missing template is reported by Resources with its path; the rest of the stage still loads.
        const auto* prefab =
            engine::Resources::Load<engine::Prefab>(StaticData::Path_ObjectSector + std::to_string(n));
        if (!prefab) continue;
        engine::Instantiate(prefab, engine::Vector3{}, engine::Quaternion::Identity(), gameObject());
    }
    objectSectors.clear();
    objSectorAni = nullptr;
    // Gathered from the tree, not from the loop above, so sectors already placed under this object
    // are set up too, inactive ones included.
    for (ObjectSector* sector : gameObject()->GetComponentsInChildren<ObjectSector>(true)) {
        objectSectors.emplace_back(sector);
        sector->Init();
        // Only one animated sector is kept; with several, the last one found receives ChangeState.
        if (auto* ani = dynamic_cast<ObjectSectorAni*>(sector)) objSectorAni = ani;
    }
}

void ObjectManager::CheckTic(int tic) {
    for (auto& sector : objectSectors)
        if (sector) sector->CheckTic(tic);
}

// Ignored on a stage without an animated sector.
void ObjectManager::ChangeState(int stateInt) {
    if (objSectorAni) objSectorAni->PlayTweens(stateInt);
}

void ObjectManager::OffTutorial() {
    for (auto& sector : objectSectors)
        if (sector) sector->DeactiveTutorial();
}

void ObjectManager::SetGrandSlamEdge() {
    for (auto& sector : objectSectors)
        if (sector) sector->AcitiveGrandSlamEdge();
}
