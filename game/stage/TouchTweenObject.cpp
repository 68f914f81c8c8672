/*
 * Plays all the tweens below the object when something carrying a TicMoveObject enters its trigger
 * and the mover's ID passes the reactID check. Init must have collected the tweens first; with an
 * empty list a contact plays nothing.
 */
#include "game/stage/TouchTweenObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/Tweener/Tween.h"
#include "game/stage/TicMoveObject.h"

REGISTER_COMPONENT(TouchTweenObject, "TouchTweenObject")

void TouchTweenObject::Init() {
    tweens.clear();
    for (Tweener::Tween* tw : gameObject()->GetComponentsInChildren<Tweener::Tween>(true))
        tweens.emplace_back(tw);
}

void TouchTweenObject::CheckIDEnterZone(int enteringID) {
    // With reactID 3, a mover with ID 5 stops here and one with ID 3 goes on.
    if (reactID != 0 && reactID != enteringID) return;
    for (auto& tw : tweens)
        if (tw) tw->Play();
}

void TouchTweenObject::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Log::Info("Triger  :  " + other.gameObject()->name());
    // The mover's trigger may sit on a child of the object that carries the mover.
    if (auto* mover = other.gameObject()->GetComponentInParent<TicMoveObject>()) CheckIDEnterZone(mover->ID);
}

void TouchTweenObject::Describe(engine::TypeBuilder<TouchTweenObject>& t) {
    t.Field("reactID", &TouchTweenObject::reactID);
}
