/*
 * Turns the head cat's trigger events into zone events; other colliders are ignored. Entering
 * calls action with the zone's id, both set by DogObject::Init, and leaving goes to the inherited
 * ExitZone.
 */
#include "game/stage/DogSearchArea.h"

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(DogSearchArea, "DogSearchArea")

namespace {
bool IsHeadCat(const engine::Collider2D& other) {
    // The cat's trigger may sit below the object that carries the cat.
    return other.gameObject()->GetComponentInParent<HeadCat>() != nullptr;
}
}  // namespace

void DogSearchArea::Init(int ID, std::function<void(int)> act) {
    id = ID;
    action = std::move(act);
}

void DogSearchArea::EnterZone() {
    // Calling an empty std::function throws, so a zone without an action is skipped.
    if (action) action(id);
}

void DogSearchArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsHeadCat(other)) EnterZone();
}

void DogSearchArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsHeadCat(other)) ExitZone();
}
