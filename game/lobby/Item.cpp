/*
 * Gives an item its short working life: Init finds the parts and keeps the collider off, then
 * UseItem turns it on, plays the area's tween and schedules DelItem. Meanwhile the trigger hands
 * the smell and the item's position to an ItemSmeller that enters.
 */
#include "game/lobby/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "game/Tweener/TweenScale.h"
#include "game/lobby/ItemSmeller.h"

REGISTER_COMPONENT(Item, "Item");

void Item::Describe(engine::TypeBuilder<Item>&) {}

void Item::Init(int id) {
    _id = id;
    col = GetComponent<engine::CircleCollider2D>();
    if (col) col->SetEnabled(false);
    engine::GameObject* area = gameObject()->Find("Area");
    twScale = area ? area->GetComponent<Tweener::TweenScale>() : nullptr;
    if (!twScale) engine::Log::Error("Can't Find Area");
}

void Item::UseItem() {
    if (col) col->SetEnabled(true);
    if (twScale) {
        // The callback checks its own Ref, as the area may be gone when the tween ends.
        engine::Ref<engine::GameObject> area(twScale->gameObject());
        area->SetActive(true);
        twScale->Play([area] {
            if (area) area->SetActive(false);
        });
    }
    engine::Ref<Item> self(this);
    Invoke(
        [self] {
            if (self) self->DelItem();
        },
        kLifeSeconds, "DelItem");
}

void Item::DelItem() {
    engine::Destroy(gameObject());
}

void Item::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* cat = other.gameObject()->GetComponent<ItemSmeller>())
        cat->SmellFlavor(kFlavor, kStrength, transform()->position());
}
