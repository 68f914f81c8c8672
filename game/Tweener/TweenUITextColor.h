#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Blends a text's colour, all four channels.
class TweenUITextColor : public Tween {
public:
    engine::Color _fromColor = engine::Color::white();
    engine::Color _toColor = engine::Color::white();

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUITextColor>& t);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace Tweener
