#pragma once
#include "game/stage/Target.h"

// Random-mode catnip: pays one catnip and scores nothing.
class RandomCatnip : public Target {
public:
    void HitHeadCat(engine::Collider2D& col) override;
    void ChangePosition(engine::Vector2 pos) override;

    static void Describe(engine::TypeBuilder<RandomCatnip>& t);
};
