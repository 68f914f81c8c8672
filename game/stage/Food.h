#pragma once
#include "engine/core/Ref.h"
#include "game/stage/Target.h"

namespace Tweener {
class TweenPosition;
}

// A food source: each passing cat that is not carrying food takes one piece while any is left.
class Food : public Target {
public:
    int foodAmount = 0;
    engine::Ref<Tweener::TweenPosition> foodTwPos;
    engine::Ref<Tweener::TweenPosition> foodTwPos1;
    engine::Ref<engine::GameObject> foodObj;
    engine::Ref<engine::GameObject> expression;

    void Init(float sortLayerY) override;
    void HitHeadCat(engine::Collider2D& col) override;
    void PickFood(Cat& cat);

    static void Describe(engine::TypeBuilder<Food>& t);
};
