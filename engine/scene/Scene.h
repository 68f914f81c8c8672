#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects, in order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Root object by name, or a path below it ("Canvas/Panel/Button").
    GameObject* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    bool loaded_ = false;  // objects of a scene still being built stay inactive
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
