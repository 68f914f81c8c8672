#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/AlphaTweenOf.h"

namespace Tweener {

// Fades a sprite's alpha, keeping its red, green and blue as they are.
class TweenAlpha : public AlphaTweenOf<engine::SpriteRenderer> {
public:
    static void Describe(engine::TypeBuilder<TweenAlpha>& t) { DescribeFields(t); }
};

}  // namespace Tweener
