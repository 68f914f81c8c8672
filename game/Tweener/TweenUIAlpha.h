#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Fades an interface image's alpha, keeping its red, green and blue as they are.
class TweenUIAlpha : public Tween {
public:
    float _fromColor = 0;
    float _toColor = 1;

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUIAlpha>& t);

private:
    engine::Ref<engine::Image> _image;
    // The target's colour as of the last write, so Stop restores the from alpha over it.
    engine::Color color;
};

}  // namespace Tweener
