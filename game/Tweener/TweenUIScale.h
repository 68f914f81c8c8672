#pragma once
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Scales an interface element about its pivot; past the curve's ends the overshoot shows, so pop-ups
// can bounce in from nothing.
class TweenUIScale : public Tween {
public:
    engine::Vector3 _fromScale = engine::Vector3::zero();
    engine::Vector3 _toScale = engine::Vector3::one();

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUIScale>& t);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Tweener
