/*
 * Makes scene files loadable through Resources and lets SceneManager fall back on them. A static
 * initialiser registers the loader and installs two callbacks; later SceneManager calls Build,
 * which fetches the compiled file through Resources and instantiates its roots into the given
 * scene.
 */
#include "engine/resources/SceneFile.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

constexpr const char* kExtension = ".scene.json";

std::string AssetPath(const std::string& sceneName) {
    return "Scenes/" + sceneName;
}

// Null without a log line from here means the file does not exist, which Resources reports; a
// broken file is logged here first. For the path "Scenes/Main" the messages name
// "Scenes/Main.scene.json".
std::unique_ptr<SceneFile> LoadSceneFile(const std::string& path) {
    std::string file = Resources::FindFile(path, {kExtension});
    if (file.empty()) return nullptr;
    std::string name = path + kExtension;
    bool ok = false;
    std::string text = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error(name + ": /: cannot be read");
        return nullptr;
    }
    std::string error;
    auto compiled = PrefabLoader::Compile(name, path, text, true, error);
    if (!compiled) {
        Log::Error(error);
        return nullptr;
    }
    return std::make_unique<SceneFile>(std::move(compiled));
}

[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader<SceneFile>({kExtension}, LoadSceneFile);
    SceneManager::SetSceneFileLoader(SceneFile::Build, [](const std::string& name) {
        return Resources::Exists<SceneFile>(AssetPath(name));
    });
    return true;
}();

}  // namespace

bool SceneFile::Build(const std::string& sceneName, Scene& scene) {
    SceneFile* file = Resources::Load<SceneFile>(AssetPath(sceneName));
    if (!file) return false;
    // Roots gather here first, so an error return frees them before any has reached the scene.
    std::vector<std::unique_ptr<GameObject>> roots;
    std::string error;
    if (!PrefabLoader::BuildScene(file->file(), roots, error)) {
        Log::Error(error);
        return false;
    }
    // The scene is not loaded yet, so nothing wakes until SceneManager finishes it.
    for (auto& r : roots) GameObject::AddRoot(std::move(r), scene);
    return true;
}

}  // namespace engine
