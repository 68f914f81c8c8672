/*
 * Passes direction key presses on to Controller, and leaves the keys alone when there is no stage
 * manager or the stage is in another state.
 */
#include "game/stage/KeyControl.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/Controller.h"
#include "game/stage/GameManager.h"

REGISTER_COMPONENT(KeyControl, "KeyControl")

void KeyControl::Describe(engine::TypeBuilder<KeyControl>&) {}

void KeyControl::Update() {
    const GameManager* gm = GameManager::Of(*gameObject());
    if (!gm) return;
    const GameManager::State state = gm->state();
    if (state != GameManager::State::Ready && state != GameManager::State::Game) return;
    // Claimed in each such frame, pressed or not, before the keys are read.
    engine::EventSystem::ClaimDirectionKeys();
    using K = engine::Input::Key;
    // Separate tests, so keys going down in the same frame are all passed on, in this order.
    if (engine::Input::keyDown(K::Up)) Controller::GoUp();
    if (engine::Input::keyDown(K::Down)) Controller::GoDown();
    if (engine::Input::keyDown(K::Left)) Controller::GoLeft();
    if (engine::Input::keyDown(K::Right)) Controller::GoRight();
}
