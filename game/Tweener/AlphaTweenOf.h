#pragma once
#include "engine/render/Color.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// The alpha tweens of sprites, images and texts: they differ only in the component they fade,
// which has color() and SetColor().
template <class Animated>
class AlphaTweenOf : public Tween {
public:
    float _fromColor = 0;
    float _toColor = 1;

    void SetTweenTarget() override {
        _target = GetComponent<Animated>();
        if (_target) color = _target->color();
    }

    void Stop() override {
        Tween::Stop();
        if (auto* target = Target(_target)) target->SetColor(color.WithAlpha(_fromColor));
    }

    void UpdateTween() override {
        auto* target = Target(_target);
        if (!target) return;
        color = target->color();
        color.a = Lerp(_fromColor, _toColor, lerpValue());
        target->SetColor(color);
    }

protected:
    template <class T>
    static void DescribeFields(engine::TypeBuilder<T>& t) {
        t.template Inherits<Tween>();
        t.Field("fromColor", &AlphaTweenOf::_fromColor);
        t.Field("toColor", &AlphaTweenOf::_toColor);
        t.Field("from", &AlphaTweenOf::_fromColor);
        t.Field("to", &AlphaTweenOf::_toColor);
    }

private:
    engine::Ref<Animated> _target;
    // The target's colour as of the last write, so Stop restores the from alpha over it.
    engine::Color color;
};

}  // namespace Tweener
