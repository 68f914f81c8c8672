#pragma once
#include "engine/core/Vector3.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// The rotation tweens of objects and interface elements: they differ only in the transform they
// turn. Local Euler angles in degrees, each angle interpolated on its own.
template <class Animated>
class RotationTweenOf : public Tween {
public:
    engine::Vector3 _fromRotation{};
    engine::Vector3 _toRotation{};

    void SetTweenTarget() override { _target = GetComponent<Animated>(); }

    void Stop() override {
        Tween::Stop();
        if (auto* target = Target(_target)) target->SetLocalEulerAngles(_fromRotation);
    }

    void UpdateTween() override {
        if (auto* target = Target(_target))
            target->SetLocalEulerAngles(Lerp(_fromRotation, _toRotation, lerpValue()));
    }

protected:
    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t) {
        t.template Inherits<Tween>();
        t.Field("fromRotation", &RotationTweenOf::_fromRotation);
        t.Field("toRotation", &RotationTweenOf::_toRotation);
        t.Field("from", &RotationTweenOf::_fromRotation);
        t.Field("to", &RotationTweenOf::_toRotation);
    }

private:
    engine::Ref<Animated> _target;
};

}  // namespace Tweener
