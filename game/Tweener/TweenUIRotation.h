#pragma once
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Turns an interface element through local Euler angles (degrees), about its pivot.
class TweenUIRotation : public Tween {
public:
    engine::Vector3 _fromRotation{};
    engine::Vector3 _toRotation{};

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUIRotation>& t);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Tweener
