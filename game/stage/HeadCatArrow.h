#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/Direction.h"

namespace Tweener {
class TweenAlpha;
class TweenPosition;
}  // namespace Tweener

// The arrow over the head cat that shows the latest steering input.
class HeadCatArrow : public engine::Behaviour {
public:
    engine::Ref<Tweener::TweenAlpha> twArrow;
    engine::Ref<Tweener::TweenPosition> twPos;

    void Init();
    void SetDirection(Direction direction);

    static void Describe(engine::TypeBuilder<HeadCatArrow>& t);
};
