#pragma once
#include "engine/ui/RectTransform.h"
#include "game/Tweener/RotationTweenOf.h"

namespace Tweener {

// Turns an interface element about its pivot.
class TweenUIRotation : public RotationTweenOf<engine::RectTransform> {
public:
    static void Describe(engine::TypeBuilder<TweenUIRotation>& t) { DescribeFields(t); }
};

}  // namespace Tweener
