#pragma once
#include "engine/ui/Image.h"
#include "game/Tweener/AlphaTweenOf.h"

namespace Tweener {

// Fades an interface image's alpha, keeping its red, green and blue as they are.
class TweenUIAlpha : public AlphaTweenOf<engine::Image> {
public:
    static void Describe(engine::TypeBuilder<TweenUIAlpha>& t) { DescribeFields(t); }
};

}  // namespace Tweener
