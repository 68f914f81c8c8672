#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Scales its object (local scale); past the curve's ends the overshoot shows.
class TweenScale : public Tween {
public:
    engine::Vector3 _fromScale = engine::Vector3::zero();
    engine::Vector3 _toScale = engine::Vector3::one();

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenScale>& t);

private:
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Tweener
