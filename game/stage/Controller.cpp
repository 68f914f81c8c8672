#include "game/stage/Controller.h"

#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"

void Controller::Init() {
    MonoSingleton<Controller>::Init();
    cameraManager = engine::FindObjectOfType<CameraManager>();
}

void Controller::GoUp() {
    CatManager::Instance()->InputDir(Direction::Up);
}

void Controller::GoLeft() {
    CatManager::Instance()->InputDir(Direction::Left);
}

void Controller::GoRight() {
    CatManager::Instance()->InputDir(Direction::Right);
}

void Controller::GoDown() {
    CatManager::Instance()->InputDir(Direction::Down);
}
