#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

// A deadly zone of a sector: the head cat touching it ends the run.
class LimitBox : public engine::Behaviour {
public:
    std::function<void()> CollisionAction;

    virtual void DoGameOver();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
