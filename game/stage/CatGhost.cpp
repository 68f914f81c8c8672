/*
 * Moves a pick-up from one point to another with its collider off, then gives one catHP to the cat
 * that touches it. Init must come before GoRunSprit, because it fetches the tween and the collider
 * the run uses.
 */
#include "game/stage/CatGhost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/Cat.h"

REGISTER_COMPONENT(CatGhost, "CatGhost")

void CatGhost::Describe(engine::TypeBuilder<CatGhost>&) {}

void CatGhost::Init(float sortLayerY) {
    Target::Init(sortLayerY);
    twPos = GetComponent<Tweener::TweenPosition>();
    col2D = GetComponent<engine::Collider2D>();
    // No pick-up while it is still running.
    if (col2D) col2D->SetEnabled(false);
}

void CatGhost::GoRunSprit(engine::Vector3 startPos, engine::Vector3 targetPos) {
    engine::Ref<engine::Collider2D> col = col2D;
    // Without a tween there is no run: the ghost is placed at the target and can be picked up at
    // once.
    if (!twPos) {
        transform()->SetPosition(targetPos);
        if (col) col->SetEnabled(true);
        return;
    }
    twPos->_isLocal = false;
    twPos->_fromPosition = startPos;
    twPos->_toPosition = targetPos;
    // Captures the collider's own Ref, not this, so the callback needs no member of the ghost.
    twPos->Play([col] {
        if (col) col->SetEnabled(true);
    });
}

void CatGhost::HitHeadCat(engine::Collider2D& col) {
    Cat* cat = CatOf(col);
    if (!cat) return;
    cat->catHP += 1;
    gameObject()->SetActive(false);
}
