#include "game/Tweener/TweenUIColor.h"

REGISTER_COMPONENT(Tweener::TweenUIColor, "Tweener.TweenUIColor")

namespace Tweener {

void TweenUIColor::Describe(engine::TypeBuilder<TweenUIColor>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenUIColor::_fromColor);
    t.Field("toColor", &TweenUIColor::_toColor);
    t.Field("from", &TweenUIColor::_fromColor);
    t.Field("to", &TweenUIColor::_toColor);
}

void TweenUIColor::SetTweenTarget() {
    _image = GetComponent<engine::Image>();
}

void TweenUIColor::Stop() {
    Tween::Stop();
    if (auto* target = Target(_image)) target->SetColor(_fromColor);
}

void TweenUIColor::UpdateTween() {
    if (auto* target = Target(_image))
        target->SetColor(engine::Color::Lerp(_fromColor, _toColor, lerpValue()));
}

}  // namespace Tweener
