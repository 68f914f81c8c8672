#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/TicObject.h"

namespace Tweener {
class Tween;
}

// A map object that plays its tweens on the beat, alternately forward and back.
class TicTweenObject : public TicObject {
public:
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    void Init() override;
    void CheckTic(int tic) override;

    void GoTween();
    void Tweening();

    static void Describe(engine::TypeBuilder<TicTweenObject>& t);
};
