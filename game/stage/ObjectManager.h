#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"

class ObjectSector;
class ObjectSectorAni;

// The stage's map objects: loads the stage's object sectors under itself and relays the tic, the
// map animations of cleared areas, the end of the tutorial and the grand-slam decoration to them.
class ObjectManager : public MonoSingleton<ObjectManager, SingletonScope::Scene> {
public:
    std::vector<engine::Ref<ObjectSector>> objectSectors;
    engine::Ref<ObjectSectorAni> objSectorAni;

    using MonoSingleton<ObjectManager, SingletonScope::Scene>::Init;
    // stageNum is not needed: the sectors come from the stage info the set-up has loaded.
    void Init(int stageNum);
    void CheckTic(int tic);
    void ChangeState(int stateInt);
    void OffTutorial();
    void SetGrandSlamEdge();
};
