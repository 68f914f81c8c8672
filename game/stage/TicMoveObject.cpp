/*
 * Walks an object along the points in locationArr, one leg at a time. CheckTic counts tics while
 * the object rests and calls Move when the wait is over; Move picks the next point, marks the
 * object as moving and starts the tween. The tween's callback clears isMoving, and counting
 * resumes. Init must run before the first tic, since it finds the tween.
 */
#include "game/stage/TicMoveObject.h"

#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenPosition.h"

REGISTER_COMPONENT(TicMoveObject, "TicMoveObject")

void TicMoveObject::Init() {
    TicObject::Init();
    twPos = GetComponentInChildren<Tweener::TweenPosition>(true);
}

void TicMoveObject::CheckTic(int tick) {
    (void)tick;  // a mover counts its own tics, so a leg's time never counts toward its wait
    if (!_isActive || locationArr.size() < 2 || isMoving) return;
    ++curTics;
    bool moved = false;
    if (!isDoneOnce) {
        // The count is raised before this test, so a wait of 3 starts the leg on the third counted
        // tic.
        if (curTics == startWaitingTics) {
            Move();
            isDoneOnce = true;
            moved = true;
        }
    } else if (curTics == waitingTics) {
        Move();
        moved = true;
    }
    // With three points, the second leg brings curPosNo to 2, and 2 + 1 == 3 ends a one-way run.
    if (moved && !isRepeat && curPosNo + 1 == static_cast<int>(locationArr.size())) _isActive = false;
}

void TicMoveObject::Move() {
    SetNextPos();
    // Must be set before Moveing, which clears it at once when there is no tween; the other order
    // would leave the object stuck as moving.
    isMoving = true;
    curTics = 0;
    Moveing();
}

void TicMoveObject::SetNextPos() {
    const int count = static_cast<int>(locationArr.size());
    if (isPositive) {
        if (curPosNo + 1 < count) {
            SetDirPos(true);
        } else if (isRepeat) {
            // At the far end a repeating mover turns round within the same action: of three
            // points, index 2 goes straight to 1.
            SetDirPos(false);
            isPositive = false;
        }
    } else if (isRepeat) {
        if (curPosNo > 0) {
            SetDirPos(false);
        } else {
            SetDirPos(true);
            isPositive = true;
        }
    }
}

void TicMoveObject::SetDirPos(bool positive) {
    const int next = curPosNo + (positive ? 1 : -1);
    if (curPosNo < 0 || next < 0 || next >= static_cast<int>(locationArr.size())) return;
    const engine::Vector3 from = locationArr[curPosNo];
    const engine::Vector3 to = locationArr[next];
    // From here curPosNo names the leg's destination, even while the tween is still running or
    // when there is none.
    curPosNo = next;
    if (!twPos) return;
    twPos->_fromPosition = from;
    twPos->_toPosition = to;
    // NPCSpeed is time per unit of distance: at 0.5, a leg of length 4 gets a duration of 2.
    twPos->_duration = engine::Vector3::Distance(from, to) * StaticData::NPCSpeed;
}

void TicMoveObject::Moveing() {
    if (!twPos) {
        // Nothing to animate: the leg is over at once.
        isMoving = false;
        return;
    }
    engine::Ref<TicMoveObject> self(this);
    twPos->Play([self] {
        if (self) self->isMoving = false;
    });
}

void TicMoveObject::Describe(engine::TypeBuilder<TicMoveObject>& t) {
    t.Inherits<TicObject>();
    t.Field("ID", &TicMoveObject::ID);
    t.Field("locationArr", &TicMoveObject::locationArr);
    t.Field("curPosNo", &TicMoveObject::curPosNo);
}
