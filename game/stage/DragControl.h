#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"

// Steering by swipe: a release more than 40 pixels from its press turns the train by the swipe's
// angle. Swipes that start on the interface are left to it.
class DragControl : public engine::Behaviour {
public:
    engine::Vector3 startPos{};
    engine::Vector3 endPos{};
    float angle = 0;

    void Init() {}

    static void Describe(engine::TypeBuilder<DragControl>& t);

protected:
    void Update() override;

private:
    bool pressOnUI_ = false;
};
