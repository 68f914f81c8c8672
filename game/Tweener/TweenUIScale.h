#pragma once
#include "engine/ui/RectTransform.h"
#include "game/Tweener/ScaleTweenOf.h"

namespace Tweener {

// Scales an interface element about its pivot.
class TweenUIScale : public ScaleTweenOf<engine::RectTransform> {
public:
    static void Describe(engine::TypeBuilder<TweenUIScale>& t) { DescribeFields(t); }
};

}  // namespace Tweener
