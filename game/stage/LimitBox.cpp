/*
 * Reports the head cat's entry as a game over with the cause Shocking and ignores other colliders.
 */
#include "game/stage/LimitBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/DyingType.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(LimitBox, "LimitBox")

void LimitBox::DoGameOver() {
    if (auto* gm = GameManager::Of(*gameObject())) gm->DoGameOver(DyingType::Shocking);
}

void LimitBox::OnTriggerEnter2D(engine::Collider2D& other) {
    // Parents are searched too, so a collider on a child of the head counts.
    if (!other.gameObject()->GetComponentInParent<HeadCat>()) return;
    engine::Log::Info(gameObject()->name());
    // The optional callback runs before the game over is reported.
    if (CollisionAction) CollisionAction();
    DoGameOver();
}
