#pragma once
#include "engine/render/Color.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// The colour tweens of sprites, images and texts: they differ only in the component they blend,
// which has color() and SetColor().
template <class Animated>
class ColorTweenOf : public Tween {
public:
    engine::Color _fromColor = engine::Color::white();
    engine::Color _toColor = engine::Color::white();

    void SetTweenTarget() override { _target = GetComponent<Animated>(); }

    void Stop() override {
        Tween::Stop();
        if (auto* target = Target(_target)) target->SetColor(_fromColor);
    }

    void UpdateTween() override {
        if (auto* target = Target(_target))
            target->SetColor(engine::Color::Lerp(_fromColor, _toColor, lerpValue()));
    }

protected:
    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t) {
        t.template Inherits<Tween>();
        t.Field("fromColor", &ColorTweenOf::_fromColor);
        t.Field("toColor", &ColorTweenOf::_toColor);
        t.Field("from", &ColorTweenOf::_fromColor);
        t.Field("to", &ColorTweenOf::_toColor);
    }

private:
    engine::Ref<Animated> _target;
};

}  // namespace Tweener
