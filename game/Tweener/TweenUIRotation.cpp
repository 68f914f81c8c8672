#include "game/Tweener/TweenUIRotation.h"

REGISTER_COMPONENT(Tweener::TweenUIRotation, "Tweener.TweenUIRotation")

namespace Tweener {

void TweenUIRotation::Describe(engine::TypeBuilder<TweenUIRotation>& t) {
    t.Inherits<Tween>();
    t.Field("fromRotation", &TweenUIRotation::_fromRotation);
    t.Field("toRotation", &TweenUIRotation::_toRotation);
    t.Field("from", &TweenUIRotation::_fromRotation);
    t.Field("to", &TweenUIRotation::_toRotation);
}

void TweenUIRotation::SetTweenTarget() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

void TweenUIRotation::Stop() {
    Tween::Stop();
    if (auto* target = Target(_rectTransform)) target->SetLocalEulerAngles(_fromRotation);
}

void TweenUIRotation::UpdateTween() {
    if (auto* target = Target(_rectTransform))
        target->SetLocalEulerAngles(Lerp(_fromRotation, _toRotation, lerpValue()));
}

}  // namespace Tweener
