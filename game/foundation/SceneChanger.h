#pragma once
#include <functional>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "game/foundation/MonoSingleton.h"

// Leaves the current scene: waits a second (the closing curtain's time), loads the next scene in the
// background and lets it replace the current one once it is read.
class SceneChanger : public MonoSingleton<SceneChanger> {
public:
    // Starts the loading routine on the singleton and returns at once. Nothing stops a second call
    // while a load runs: each runs its own routine.
    static void ChangeScene(const std::string& sceneName);
    // The same; onRefused runs when the scene cannot be loaded, so that the scene being left can
    // open its curtain again and let its buttons work.
    static void ChangeScene(const std::string& sceneName, std::function<void()> onRefused);

    // Developer buttons.
    static void GoTitleScene();
    static void GoTimeAttackScene();
    static void GoSuvivalScene();
    static void GoTutorialScene();

    // Keeps the changer across scene changes.
    void Init() override;

    // The load in progress (the latest, when calls overlap); invalid when none.
    engine::AsyncOperation async;

private:
    engine::Routine LoadLevel(std::string sceneName, std::function<void()> onRefused);
};
