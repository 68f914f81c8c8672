#pragma once
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Fades a sprite's alpha, keeping its red, green and blue as they are.
class TweenAlpha : public Tween {
public:
    float _fromColor = 0;
    float _toColor = 1;

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenAlpha>& t);

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    // The target's colour as of the last write, so Stop restores the from alpha over it.
    engine::Color color;
};

}  // namespace Tweener
