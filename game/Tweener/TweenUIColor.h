#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Blends an interface image's colour, all four channels.
class TweenUIColor : public Tween {
public:
    engine::Color _fromColor = engine::Color::white();
    engine::Color _toColor = engine::Color::white();

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenUIColor>& t);

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace Tweener
