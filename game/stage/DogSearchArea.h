#pragma once
#include <functional>

#include "game/stage/TouchObject.h"

// One of a dog's zones: tells the dog when the head cat walks in.
class DogSearchArea : public TouchObject {
public:
    int id = 0;                       // index among the dog's zones
    std::function<void(int)> action;  // the dog's run to this zone

    using TouchObject::Init;
    void Init(int ID, std::function<void(int)> act);
    void EnterZone() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
