#pragma once
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Blends a sprite's colour, all four channels.
class TweenColor : public Tween {
public:
    engine::Color _fromColor = engine::Color::white();
    engine::Color _toColor = engine::Color::white();

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenColor>& t);

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Tweener
