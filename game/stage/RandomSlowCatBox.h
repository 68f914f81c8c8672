#pragma once
#include "game/stage/Target.h"

// A random-mode box that also slows the train down.
class RandomSlowCatBox : public Target {
public:
    void HitHeadCat(engine::Collider2D& col) override;
    void ChangePosition(engine::Vector2 pos) override;

    static void Describe(engine::TypeBuilder<RandomSlowCatBox>& t);
};
