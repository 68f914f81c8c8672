/*
 * Slides a RectTransform by writing its anchored position from the progress that the Tween base
 * keeps. Stop puts it back at the from position, while StopEnd only writes the to position.
 */
#include "game/Tweener/TweenUIPosition.h"

REGISTER_COMPONENT(Tweener::TweenUIPosition, "Tweener.TweenUIPosition")

namespace Tweener {

void TweenUIPosition::Describe(engine::TypeBuilder<TweenUIPosition>& t) {
    t.Inherits<Tween>();
    t.Field("fromPosition", &TweenUIPosition::_fromPosition);
    t.Field("toPosition", &TweenUIPosition::_toPosition);
    t.Field("from", &TweenUIPosition::_fromPosition);
    t.Field("to", &TweenUIPosition::_toPosition);
}

void TweenUIPosition::SetTweenTarget() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

void TweenUIPosition::Stop() {
    Tween::Stop();
    if (auto* target = Target(_rectTransform)) target->SetAnchoredPosition(_fromPosition.xy());
}

void TweenUIPosition::UpdateTween() {
    // With from x 0, to x 100 and a curve value of 1.1, the clamped part gives 100 and the excess
    // 0.1 adds 10, so x is 110.
    if (auto* target = Target(_rectTransform))
        target->SetAnchoredPosition(Overshoot(_fromPosition, _toPosition, lerpValue()).xy());
}

void TweenUIPosition::StopEnd() {
    if (auto* target = Target(_rectTransform)) target->SetAnchoredPosition(_toPosition.xy());
}

}  // namespace Tweener
