#include "game/Tweener/TweenScale.h"

REGISTER_COMPONENT(Tweener::TweenScale, "Tweener.TweenScale")

namespace Tweener {

void TweenScale::Describe(engine::TypeBuilder<TweenScale>& t) {
    t.Inherits<Tween>();
    t.Field("fromScale", &TweenScale::_fromScale);
    t.Field("toScale", &TweenScale::_toScale);
    t.Field("from", &TweenScale::_fromScale);
    t.Field("to", &TweenScale::_toScale);
}

void TweenScale::SetTweenTarget() {
    _transform = GetComponent<engine::Transform>();
}

void TweenScale::Stop() {
    Tween::Stop();
    if (auto* target = Target(_transform)) target->SetLocalScale(_fromScale);
}

void TweenScale::UpdateTween() {
    if (auto* target = Target(_transform))
        target->SetLocalScale(Overshoot(_fromScale, _toScale, lerpValue()));
}

}  // namespace Tweener
