/*
 * Adds group tweens to the ordinary sector set-up and plays one of them by its number.
 */
#include "game/stage/ObjectSectorAni.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/GroupTween.h"

REGISTER_COMPONENT(ObjectSectorAni, "ObjectSectorAni")

void ObjectSectorAni::Init() {
    ObjectSector::Init();
    groupTws.clear();
    for (GroupTween* group : gameObject()->GetComponentsInChildren<GroupTween>(true)) {
        groupTws.emplace_back(group);
        group->Init();
    }
}

void ObjectSectorAni::PlayTweens(int no) {
    // Numbers count from 1, so 1 plays groupTws[0]. With three groups, 0 and 4 fall outside and
    // are ignored.
    const int n = no - 1;
    if (n < 0 || n >= static_cast<int>(groupTws.size())) return;
    if (groupTws[n]) groupTws[n]->Play();
}
