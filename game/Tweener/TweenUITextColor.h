#pragma once
#include "engine/ui/Text.h"
#include "game/Tweener/ColorTweenOf.h"

namespace Tweener {

// Blends a text's colour, all four channels.
class TweenUITextColor : public ColorTweenOf<engine::Text> {
public:
    static void Describe(engine::TypeBuilder<TweenUITextColor>& t) { DescribeFields(t); }
};

}  // namespace Tweener
