/*
 * Finds its tween on waking and plays it at the first head contact, after which isPlay turns later
 * contacts away.
 */
#include "game/stage/ObjectCat.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(ObjectCat, "ObjectCat")

void ObjectCat::Awake() {
    // The argument includes inactive children in the search.
    twPos = GetComponentInChildren<Tweener::TweenPosition>(true);
}

void ObjectCat::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isPlay || !other.gameObject()->GetComponentInParent<HeadCat>()) return;
    if (twPos) twPos->Play();
    // Set even when no tween was found.
    isPlay = true;
}
