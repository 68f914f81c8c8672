#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TicObject;
class TouchObject;

// The root of a sector template: the map objects laid over the tiles for one stretch of a map.
// It sets them up, hands them the tic, hides its tutorial boxes and shows its grand-slam
// decoration.
class ObjectSector : public engine::Behaviour {
public:
    std::vector<engine::Ref<TouchObject>> mapObject;
    std::vector<engine::Ref<TicObject>> ticObjects;
    std::vector<engine::Ref<TouchObject>> tutorialBoxes;
    engine::Ref<engine::GameObject> grandSlam;

    virtual void Init();
    virtual void AcitiveGrandSlamEdge();
    virtual void DeactiveTutorial();
    virtual void CheckTic(int tic);
};
