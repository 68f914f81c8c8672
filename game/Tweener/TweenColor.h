#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/ColorTweenOf.h"

namespace Tweener {

// Blends a sprite's colour, all four channels.
class TweenColor : public ColorTweenOf<engine::SpriteRenderer> {
public:
    static void Describe(engine::TypeBuilder<TweenColor>& t) { DescribeFields(t); }
};

}  // namespace Tweener
