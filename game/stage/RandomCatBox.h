#pragma once
#include "game/stage/Target.h"

// A random-mode box: one point, and the next box shows elsewhere.
class RandomCatBox : public Target {
public:
    void HitHeadCat(engine::Collider2D& col) override;
    void ChangePosition(engine::Vector2 pos) override;

    static void Describe(engine::TypeBuilder<RandomCatBox>& t);
};
