#include "game/Tweener/TweenAlpha.h"

REGISTER_COMPONENT(Tweener::TweenAlpha, "Tweener.TweenAlpha")

namespace Tweener {

void TweenAlpha::Describe(engine::TypeBuilder<TweenAlpha>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenAlpha::_fromColor);
    t.Field("toColor", &TweenAlpha::_toColor);
    t.Field("from", &TweenAlpha::_fromColor);
    t.Field("to", &TweenAlpha::_toColor);
}

void TweenAlpha::SetTweenTarget() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (_spriteRenderer) color = _spriteRenderer->color();
}

void TweenAlpha::Stop() {
    Tween::Stop();
    if (auto* target = Target(_spriteRenderer)) target->SetColor(color.WithAlpha(_fromColor));
}

void TweenAlpha::UpdateTween() {
    auto* target = Target(_spriteRenderer);
    if (!target) return;
    color = target->color();
    color.a = Lerp(_fromColor, _toColor, lerpValue());
    target->SetColor(color);
}

}  // namespace Tweener
