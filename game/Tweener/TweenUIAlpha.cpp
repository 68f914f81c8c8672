#include "game/Tweener/TweenUIAlpha.h"

REGISTER_COMPONENT(Tweener::TweenUIAlpha, "Tweener.TweenUIAlpha")

namespace Tweener {

void TweenUIAlpha::Describe(engine::TypeBuilder<TweenUIAlpha>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenUIAlpha::_fromColor);
    t.Field("toColor", &TweenUIAlpha::_toColor);
    t.Field("from", &TweenUIAlpha::_fromColor);
    t.Field("to", &TweenUIAlpha::_toColor);
}

void TweenUIAlpha::SetTweenTarget() {
    _image = GetComponent<engine::Image>();
    if (_image) color = _image->color();
}

void TweenUIAlpha::Stop() {
    Tween::Stop();
    if (auto* target = Target(_image)) target->SetColor(color.WithAlpha(_fromColor));
}

void TweenUIAlpha::UpdateTween() {
    auto* target = Target(_image);
    if (!target) return;
    color = target->color();
    color.a = Lerp(_fromColor, _toColor, lerpValue());
    target->SetColor(color);
}

}  // namespace Tweener
