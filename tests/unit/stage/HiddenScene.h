#pragma once
#include <string>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneFile.h"
#include "engine/scene/SceneManager.h"

// While alive, the named scene file reads as missing, so a test can take the path a build without
// that scene takes.
class HiddenScene {
public:
    explicit HiddenScene(std::string name) : name_(std::move(name)) {
        engine::SceneManager::SetSceneFileLoader(engine::SceneFile::Build, [hidden = name_](const std::string& n) {
            return n != hidden && engine::Resources::Exists<engine::SceneFile>("Scenes/" + n);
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
    std::string name_;
};
