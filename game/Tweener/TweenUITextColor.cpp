#include "game/Tweener/TweenUITextColor.h"

REGISTER_COMPONENT(Tweener::TweenUITextColor, "Tweener.TweenUITextColor")

namespace Tweener {

void TweenUITextColor::Describe(engine::TypeBuilder<TweenUITextColor>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenUITextColor::_fromColor);
    t.Field("toColor", &TweenUITextColor::_toColor);
    t.Field("from", &TweenUITextColor::_fromColor);
    t.Field("to", &TweenUITextColor::_toColor);
}

void TweenUITextColor::SetTweenTarget() {
    _text = GetComponent<engine::Text>();
}

void TweenUITextColor::Stop() {
    Tween::Stop();
    if (auto* target = Target(_text)) target->SetColor(_fromColor);
}

void TweenUITextColor::UpdateTween() {
    if (auto* target = Target(_text))
        target->SetColor(engine::Color::Lerp(_fromColor, _toColor, lerpValue()));
}

}  // namespace Tweener
