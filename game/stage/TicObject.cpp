/*
 * Resets the run state that tic-driven objects share, and exposes the two waits and the repeat
 * flag as fields.
 */
#include "game/stage/TicObject.h"

REGISTER_COMPONENT(TicObject, "TicObject")

void TicObject::Init() {
    curTics = 0;
    isDoneOnce = false;
    isPositive = true;
    _isActive = true;
}

void TicObject::Describe(engine::TypeBuilder<TicObject>& t) {
    t.Field("startWaitingTics", &TicObject::startWaitingTics);
    t.Field("waitingTics", &TicObject::waitingTics);
    t.Field("isRepeat", &TicObject::isRepeat);
}
