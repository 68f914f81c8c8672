#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TouchObject.h"

namespace Tweener {
class Tween;
}

// Plays its tweens when a moving map object comes by: a gate that opens for a cart, say. It reacts
// to movers, not to cats; reactID 0 answers every mover.
class TouchTweenObject : public TouchObject {
public:
    int reactID = 0;
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    void Init() override;
    void CheckIDEnterZone(int enteringID);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Describe(engine::TypeBuilder<TouchTweenObject>& t);
};
