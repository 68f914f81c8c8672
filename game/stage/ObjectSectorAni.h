#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/ObjectSector.h"

class GroupTween;

// A sector that also owns the stage's numbered map animations (played when an area is cleared):
// animation n is the n-th group tween of the sector in tree order.
class ObjectSectorAni : public ObjectSector {
public:
    std::vector<engine::Ref<GroupTween>> groupTws;

    void Init() override;
    void PlayTweens(int no);
};
