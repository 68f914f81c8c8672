/*
 * Gathers the tweens under the object and plays them together, forward on one action and back on
 * the next. The first action is matched against the caller's tic, later ones against the object's
 * own curTics.
 */
#include "game/stage/TicTweenObject.h"

#include "engine/core/GameObject.h"
#include "game/Tweener/Tween.h"

REGISTER_COMPONENT(TicTweenObject, "TicTweenObject")

void TicTweenObject::Init() {
    TicObject::Init();
    tweens.clear();
    for (Tweener::Tween* tw : gameObject()->GetComponentsInChildren<Tweener::Tween>(true))
        tweens.emplace_back(tw);
}

void TicTweenObject::CheckTic(int tic) {
    // The first action waits for the stage's own tic count; later ones count from there.
    if (!isDoneOnce) {
        if (tic == startWaitingTics) GoTween();
        return;
    }
    ++curTics;
    // With startWaitingTics 4, waitingTics 3 and one call per tic, the actions fall on tics 4, 7
    // and 10.
    if (curTics == waitingTics) {
        GoTween();
        curTics = 0;
    }
}

void TicTweenObject::GoTween() {
    if (!isDoneOnce) {
        isDoneOnce = true;
        Tweening();
        if (!isRepeat) _isActive = false;
        return;
    }
    Tweening();
}

void TicTweenObject::Tweening() {
    const bool forward = isPositive;
    for (auto& tw : tweens) {
        if (!tw) continue;
        if (forward)
            tw->Play();
        else
            tw->PlayBack();
    }
    // Flipped once after the loop, so one action sends all the tweens the same way.
    isPositive = !forward;
}

void TicTweenObject::Describe(engine::TypeBuilder<TicTweenObject>& t) {
    t.Inherits<TicObject>();
}
