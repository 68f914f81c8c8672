#pragma once
#include <memory>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/resources/AuthoredFile.h"

namespace engine {

class Scene;

// A scene file "Scenes/<name>.scene.json": {"roots": [objects]}, objects as in prefabs, with
// references naming the root first ("Canvas/Panel/Button"). SceneManager::LoadScene finds scenes
// through these files when no builder of that name is registered.
class SceneFile : public Asset {
public:
    explicit SceneFile(std::shared_ptr<const AuthoredFile> file) : file_(std::move(file)) {}

    const std::shared_ptr<const AuthoredFile>& file() const { return file_; }

    // Builds the roots of the named scene file into scene; false, after one error line, when the
    // file is missing or broken, and then nothing is added.
    static bool Build(const std::string& sceneName, Scene& scene);

private:
    std::shared_ptr<const AuthoredFile> file_;
};

}  // namespace engine
