#include "game/Tweener/TweenUIScale.h"

REGISTER_COMPONENT(Tweener::TweenUIScale, "Tweener.TweenUIScale")

namespace Tweener {

void TweenUIScale::Describe(engine::TypeBuilder<TweenUIScale>& t) {
    t.Inherits<Tween>();
    t.Field("fromScale", &TweenUIScale::_fromScale);
    t.Field("toScale", &TweenUIScale::_toScale);
    t.Field("from", &TweenUIScale::_fromScale);
    t.Field("to", &TweenUIScale::_toScale);
}

void TweenUIScale::SetTweenTarget() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

void TweenUIScale::Stop() {
    Tween::Stop();
    if (auto* target = Target(_rectTransform)) target->SetLocalScale(_fromScale);
}

void TweenUIScale::UpdateTween() {
    if (auto* target = Target(_rectTransform))
        target->SetLocalScale(Overshoot(_fromScale, _toScale, lerpValue()));
}

}  // namespace Tweener
