#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tweener {
class TweenPosition;
}

// A decorative cat that runs off along its position tween the first time the head cat reaches it.
class ObjectCat : public engine::Behaviour {
public:
    bool isPlay = false;
    engine::Ref<Tweener::TweenPosition> twPos;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
};
