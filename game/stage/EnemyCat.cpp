/*
 * Trades points on contact: the touching cat is damaged first, then this enemy, and at zero the
 * enemy is hidden and its defeat reported to the target manager.
 */
#include "game/stage/EnemyCat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stage/Cat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(EnemyCat, "EnemyCat")

void EnemyCat::Describe(engine::TypeBuilder<EnemyCat>& t) {
    t.Field("catHP", &EnemyCat::catHP);
}

void EnemyCat::Init(float sortLayerY) {
    Target::Init(sortLayerY);
}

void EnemyCat::HitHeadCat(engine::Collider2D& col) {
    Cat* cat = CatOf(col);
    if (!cat) return;
    // A cat with no point left ends the game inside DamageCatHP and sends no spirit.
    if (cat->DamageCatHP())
        if (auto* targets = TargetManager::Of(*gameObject()))
            targets->RunningSpirit(transform()->position(), cat->RandomPosForSpirit());
    // The enemy pays its point even when the cat had none left to lose.
    Damage();
}

void EnemyCat::Damage() {
    catHP -= 1;
    // With catHP at 3, the third contact is the one that beats it.
    if (catHP <= 0) {
        gameObject()->SetActive(false);
        if (auto* targets = TargetManager::Of(*gameObject())) targets->FightCat();
    }
}
