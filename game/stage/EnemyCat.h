#pragma once
#include "game/stage/Target.h"

// A rival cat: every cat touching it loses a point and leaves a spirit; it is beaten once its own
// points are gone.
class EnemyCat : public Target {
public:
    int catHP = 0;

    void Init(float sortLayerY) override;
    void HitHeadCat(engine::Collider2D& col) override;
    void Damage();

    static void Describe(engine::TypeBuilder<EnemyCat>& t);
};
