#pragma once
#include "game/stage/Target.h"

// A random-mode box that also speeds the train up.
class RandomSpeedCatBox : public Target {
public:
    void HitHeadCat(engine::Collider2D& col) override;
    void ChangePosition(engine::Vector2 pos) override;

    static void Describe(engine::TypeBuilder<RandomSpeedCatBox>& t);
};
