#pragma once
#include "engine/ui/Image.h"
#include "game/Tweener/ColorTweenOf.h"

namespace Tweener {

// Blends an interface image's colour, all four channels.
class TweenUIColor : public ColorTweenOf<engine::Image> {
public:
    static void Describe(engine::TypeBuilder<TweenUIColor>& t) { DescribeFields(t); }
};

}  // namespace Tweener
