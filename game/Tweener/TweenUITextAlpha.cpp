#include "game/Tweener/TweenUITextAlpha.h"

REGISTER_COMPONENT(Tweener::TweenUITextAlpha, "Tweener.TweenUITextAlpha")

namespace Tweener {

void TweenUITextAlpha::Describe(engine::TypeBuilder<TweenUITextAlpha>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenUITextAlpha::_fromColor);
    t.Field("toColor", &TweenUITextAlpha::_toColor);
    t.Field("from", &TweenUITextAlpha::_fromColor);
    t.Field("to", &TweenUITextAlpha::_toColor);
}

void TweenUITextAlpha::SetTweenTarget() {
    _text = GetComponent<engine::Text>();
    if (_text) color = _text->color();
}

void TweenUITextAlpha::Stop() {
    Tween::Stop();
    if (auto* target = Target(_text)) target->SetColor(color.WithAlpha(_fromColor));
}

void TweenUITextAlpha::UpdateTween() {
    auto* target = Target(_text);
    if (!target) return;
    color = target->color();
    color.a = Lerp(_fromColor, _toColor, lerpValue());
    target->SetColor(color);
}

}  // namespace Tweener
