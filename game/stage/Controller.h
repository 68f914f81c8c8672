#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"

class CameraManager;

// Where both steering inputs end: one direction handed to the train.
class Controller : public MonoSingleton<Controller, SingletonScope::Scene> {
public:
    engine::Ref<CameraManager> cameraManager;

    void Init() override;

    static void GoUp();
    static void GoLeft();
    static void GoRight();
    static void GoDown();
};
