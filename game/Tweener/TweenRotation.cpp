#include "game/Tweener/TweenRotation.h"

REGISTER_COMPONENT(Tweener::TweenRotation, "Tweener.TweenRotation")

namespace Tweener {

void TweenRotation::Describe(engine::TypeBuilder<TweenRotation>& t) {
    t.Inherits<Tween>();
    t.Field("fromRotation", &TweenRotation::_fromRotation);
    t.Field("toRotation", &TweenRotation::_toRotation);
    t.Field("from", &TweenRotation::_fromRotation);
    t.Field("to", &TweenRotation::_toRotation);
}

void TweenRotation::SetTweenTarget() {
    _transform = GetComponent<engine::Transform>();
}

void TweenRotation::Stop() {
    Tween::Stop();
    if (auto* target = Target(_transform)) target->SetLocalEulerAngles(_fromRotation);
}

void TweenRotation::UpdateTween() {
    if (auto* target = Target(_transform))
        target->SetLocalEulerAngles(Lerp(_fromRotation, _toRotation, lerpValue()));
}

}  // namespace Tweener
