#include "game/foundation/SceneChanger.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(SceneChanger, "SceneChanger")

using engine::AsyncOperation;
using engine::LoadSceneMode;
using engine::SceneManager;
namespace Wait = engine::Wait;

void SceneChanger::ChangeScene(const std::string& sceneName) {
    ChangeScene(sceneName, {});
}

void SceneChanger::ChangeScene(const std::string& sceneName, std::function<void()> onRefused) {
    SceneChanger* changer = Instance();
    changer->StartRoutine(changer->LoadLevel(sceneName, std::move(onRefused)));
}

void SceneChanger::GoTitleScene() {
    ChangeScene("Title");
}

void SceneChanger::GoTimeAttackScene() {
    ChangeScene("timeAttack");
}

void SceneChanger::GoSuvivalScene() {
    ChangeScene("map_light");
}

void SceneChanger::GoTutorialScene() {
    ChangeScene("tutorial");
}

void SceneChanger::Init() {
    MonoSingleton::Init();
    engine::DontDestroyOnLoad(gameObject());
}

engine::Routine SceneChanger::LoadLevel(std::string sceneName, std::function<void()> onRefused) {
    co_await Wait::Seconds(1.0f);
    // A scene this build does not have: the game's own line, and the current scene stays.
    if (!SceneManager::CanLoad(sceneName)) {
        engine::Log::Error("Can't Find " + sceneName);
        if (onRefused) onRefused();
        co_return;
    }
    // Our own handle: a later call overwrites async, and each routine must finish its own load.
    AsyncOperation load = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single, false);
    async = load;
    // A held load stops at 0.9 once read. An unknown scene never gets there; the engine has logged
    // it, so give up rather than wait for ever.
    while (!load.failed() && load.progress() < 0.9f) co_await Wait::NextFrame();
    if (!load.failed()) load.allowActivation();
    async = AsyncOperation();
    if (load.failed() && onRefused) onRefused();
}
