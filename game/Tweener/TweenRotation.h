#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Turns its object through local Euler angles (degrees), each angle interpolated on its own.
class TweenRotation : public Tween {
public:
    engine::Vector3 _fromRotation{};
    engine::Vector3 _toRotation{};

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenRotation>& t);

private:
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Tweener
