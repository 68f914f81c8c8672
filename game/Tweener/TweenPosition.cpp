/*
 * Moves a transform along a straight line between two points, in local or world space. The Tween
 * base advances the progress and calls UpdateTween, which blends the points with the clamped Lerp.
 * UpdateTween and Stop both go through Write, so they set the position in the same space.
 */
#include "game/Tweener/TweenPosition.h"

REGISTER_COMPONENT(Tweener::TweenPosition, "Tweener.TweenPosition")

namespace Tweener {

void TweenPosition::Describe(engine::TypeBuilder<TweenPosition>& t) {
    t.Inherits<Tween>();
    t.Field("fromPosition", &TweenPosition::_fromPosition);
    t.Field("toPosition", &TweenPosition::_toPosition);
    t.Field("from", &TweenPosition::_fromPosition);
    t.Field("to", &TweenPosition::_toPosition);
    t.Field("isLocal", &TweenPosition::_isLocal);
}

void TweenPosition::SetTweenTarget() {
    _transform = GetComponent<engine::Transform>();
}

void TweenPosition::Stop() {
    // The base ends the run first; the object then jumps back to its from position, which Pause
    // does not do.
    Tween::Stop();
    if (auto* target = Target(_transform)) Write(*target, _fromPosition);
}

void TweenPosition::UpdateTween() {
    if (auto* target = Target(_transform)) Write(*target, Lerp(_fromPosition, _toPosition, lerpValue()));
}

void TweenPosition::Write(engine::Transform& target, engine::Vector3 position) const {
    if (_isLocal)
        target.SetLocalPosition(position);
    else
        target.SetPosition(position);
}

}  // namespace Tweener
