#pragma once
#include "engine/core/Vector3.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// The scale tweens of objects and interface elements: they differ only in the transform they
// scale. Past the curve's ends the overshoot shows, so pop-ups can bounce in from nothing.
template <class Animated>
class ScaleTweenOf : public Tween {
public:
    engine::Vector3 _fromScale = engine::Vector3::zero();
    engine::Vector3 _toScale = engine::Vector3::one();

    void SetTweenTarget() override { _target = GetComponent<Animated>(); }

    void Stop() override {
        Tween::Stop();
        if (auto* target = Target(_target)) target->SetLocalScale(_fromScale);
    }

    void UpdateTween() override {
        if (auto* target = Target(_target))
            target->SetLocalScale(Overshoot(_fromScale, _toScale, lerpValue()));
    }

protected:
    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t) {
        t.template Inherits<Tween>();
        t.Field("fromScale", &ScaleTweenOf::_fromScale);
        t.Field("toScale", &ScaleTweenOf::_toScale);
        t.Field("from", &ScaleTweenOf::_fromScale);
        t.Field("to", &ScaleTweenOf::_toScale);
    }

private:
    engine::Ref<Animated> _target;
};

}  // namespace Tweener
