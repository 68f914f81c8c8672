#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/stage/Target.h"

namespace engine {
class Animator;
}
namespace Tweener {
class TweenPosition;
}

// Where the cats deliver the food they carry. One fish shows per delivered piece while there are
// fish left to show; every delivery counts.
class FoodBucket : public Target {
public:
    int foodAmount = 0;
    engine::Ref<Tweener::TweenPosition> foodTwPos;
    engine::Ref<Tweener::TweenPosition> foodTwPos1;
    engine::Ref<engine::GameObject> trans;
    std::vector<engine::Ref<engine::SpriteRenderer>> fishTransArr;
    engine::Ref<engine::Animator> ani;

    void Init(float sortLayerY) override;
    void HitHeadCat(engine::Collider2D& col) override;
    void PutFood(engine::Vector3 pos);

    static void Describe(engine::TypeBuilder<FoodBucket>& t);
};
