/*
 * Tears a scene down and looks up its live root objects.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Scene::~Scene() {
    // Each root leaves the list before it is destroyed, last first, so teardown code looking
    // through the scene does not meet it.
    while (!roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(roots_.back());
        roots_.pop_back();
        World::DestroyNow(std::move(root));
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (r->alive()) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(const std::string& path) const {
    // "Canvas/Panel" splits into "Canvas" and "Panel". When one root of that name lacks the rest,
    // the next is tried.
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (!r->alive() || r->name() != head) continue;
        if (slash == std::string::npos) return r.get();
        if (GameObject* g = r->Find(std::string_view(path).substr(slash + 1))) return g;
    }
    return nullptr;
}

}  // namespace engine
