#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneFile.h"
#include "engine/scene/SceneManager.h"

// While alive, the named scene files read as missing, so a test can take the path a build without
// those scenes takes.
class HiddenScene {
public:
    explicit HiddenScene(std::string name) : HiddenScene(std::vector<std::string>{std::move(name)}) {}
    explicit HiddenScene(std::vector<std::string> names) : names_(std::move(names)) {
        engine::SceneManager::SetSceneFileLoader(
            engine::SceneFile::Build, [hidden = names_](const std::string& n) {
                return std::find(hidden.begin(), hidden.end(), n) == hidden.end() &&
                       engine::Resources::Exists<engine::SceneFile>("Scenes/" + n);
            });
    }
    ~HiddenScene() {
        engine::SceneManager::SetSceneFileLoader(engine::SceneFile::Build, [](const std::string& n) {
            return engine::Resources::Exists<engine::SceneFile>("Scenes/" + n);
        });
    }
    HiddenScene(const HiddenScene&) = delete;
    HiddenScene& operator=(const HiddenScene&) = delete;

private:
    std::vector<std::string> names_;
};
