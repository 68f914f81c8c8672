#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/stage/Target.h"

namespace Tweener {
class TweenPosition;
}

// The spirit a fight leaves: it runs off, rests, and gives a hit point to the cat that picks it up.
class CatGhost : public Target {
public:
    engine::Ref<Tweener::TweenPosition> twPos;
    engine::Ref<engine::Collider2D> col2D;

    void Init(float sortLayerY) override;
    void GoRunSprit(engine::Vector3 startPos, engine::Vector3 targetPos);
    void HitHeadCat(engine::Collider2D& col) override;

    static void Describe(engine::TypeBuilder<CatGhost>& t);
};
