#pragma once
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Slides an interface element by its anchored position (x and y; z is ignored). Past the curve's
// ends the overshoot shows.
class TweenUIPosition : public Tween {
public:
    engine::Vector3 _fromPosition{};
    engine::Vector3 _toPosition{};

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;
    // Puts the element at the to position at once; a running tween keeps running.
    void StopEnd();

    static void Describe(engine::TypeBuilder<TweenUIPosition>& t);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Tweener
