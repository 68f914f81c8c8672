/*
 * Forwards four directions to CatManager::InputDir, which keeps the latest for the next tic. The
 * Go methods are static and need only the CatManager instance, not a Controller; without that
 * instance the input is dropped.
 */
#include "game/stage/Controller.h"

#include "engine/resources/ComponentRegistry.h"

#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"

REGISTER_COMPONENT(Controller, "Controller")

void Controller::Init() {
    MonoSingleton::Init();
    cameraManager = engine::FindObjectOfType<CameraManager>();
}

void Controller::GoUp() {
    if (auto* cats = CatManager::Instance()) cats->InputDir(Direction::Up);
}

void Controller::GoLeft() {
    if (auto* cats = CatManager::Instance()) cats->InputDir(Direction::Left);
}

void Controller::GoRight() {
    if (auto* cats = CatManager::Instance()) cats->InputDir(Direction::Right);
}

void Controller::GoDown() {
    if (auto* cats = CatManager::Instance()) cats->InputDir(Direction::Down);
}
