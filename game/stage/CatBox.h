#pragma once
#include "game/stage/Target.h"

// A box holding a cat that joins the train when the head reaches it.
class CatBox : public Target {
public:
    void HitHeadCat(engine::Collider2D& col) override;

    static void Describe(engine::TypeBuilder<CatBox>& t);
};
