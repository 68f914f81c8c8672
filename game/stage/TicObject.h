#pragma once
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

// Base of the map objects driven by the stage's tic. The waits are authored; the counters are
// reset by Init, which the object's sector calls once at set-up.
class TicObject : public engine::Behaviour {
public:
    int curTics = 0;
    int startWaitingTics = 0;
    int waitingTics = 0;
    bool isRepeat = false;
    bool isDoneOnce = false;
    bool isPositive = true;

    bool isActive() const { return _isActive; }

    virtual void Init();
    virtual void CheckTic(int tic) { (void)tic; }

    static void Describe(engine::TypeBuilder<TicObject>& t);

protected:
    bool _isActive = true;
};
