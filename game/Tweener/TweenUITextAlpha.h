#pragma once
#include "engine/ui/Text.h"
#include "game/Tweener/AlphaTweenOf.h"

namespace Tweener {

// Fades a text's alpha, keeping its red, green and blue as they are.
class TweenUITextAlpha : public AlphaTweenOf<engine::Text> {
public:
    static void Describe(engine::TypeBuilder<TweenUITextAlpha>& t) { DescribeFields(t); }
};

}  // namespace Tweener
