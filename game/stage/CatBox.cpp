/*
 * Passes the box to the TargetManager found from its own object, once HeadCatOf accepts the
 * collider.
 */
#include "game/stage/CatBox.h"

#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(CatBox, "CatBox")

void CatBox::Describe(engine::TypeBuilder<CatBox>&) {}

void CatBox::HitHeadCat(engine::Collider2D& col) {
    if (!HeadCatOf(col)) return;
    if (auto* targets = TargetManager::Of(*gameObject())) targets->MeetCatbox(*this);
}
