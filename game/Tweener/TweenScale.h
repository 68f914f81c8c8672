#pragma once
#include "engine/core/Transform.h"
#include "game/Tweener/ScaleTweenOf.h"

namespace Tweener {

// Scales its object (local scale).
class TweenScale : public ScaleTweenOf<engine::Transform> {
public:
    static void Describe(engine::TypeBuilder<TweenScale>& t) { DescribeFields(t); }
};

}  // namespace Tweener
