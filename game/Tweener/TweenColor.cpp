#include "game/Tweener/TweenColor.h"

REGISTER_COMPONENT(Tweener::TweenColor, "Tweener.TweenColor")

namespace Tweener {

void TweenColor::Describe(engine::TypeBuilder<TweenColor>& t) {
    t.Inherits<Tween>();
    t.Field("fromColor", &TweenColor::_fromColor);
    t.Field("toColor", &TweenColor::_toColor);
    t.Field("from", &TweenColor::_fromColor);
    t.Field("to", &TweenColor::_toColor);
}

void TweenColor::SetTweenTarget() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TweenColor::Stop() {
    Tween::Stop();
    if (auto* target = Target(_spriteRenderer)) target->SetColor(_fromColor);
}

void TweenColor::UpdateTween() {
    if (auto* target = Target(_spriteRenderer))
        target->SetColor(engine::Color::Lerp(_fromColor, _toColor, lerpValue()));
}

}  // namespace Tweener
