#pragma once
#include "engine/core/Transform.h"
#include "game/Tweener/RotationTweenOf.h"

namespace Tweener {

// Turns its object through local Euler angles (degrees).
class TweenRotation : public RotationTweenOf<engine::Transform> {
public:
    static void Describe(engine::TypeBuilder<TweenRotation>& t) { DescribeFields(t); }
};

}  // namespace Tweener
