#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Fades a text's alpha, keeping its red, green and blue as they are.
class TweenUITextAlpha : public Tween {
public:
    float _fromColor = 0;
    float _toColor = 1;

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUITextAlpha>& t);

private:
    engine::Ref<engine::Text> _text;
    // The target's colour as of the last write, so Stop restores the from alpha over it.
    engine::Color color;
};

}  // namespace Tweener
