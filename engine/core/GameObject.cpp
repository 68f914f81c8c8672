/*
 * Builds and rearranges the tree of game objects. Ownership sits in unique_ptr lists, a parent's
 * children or a scene's roots, and moving an object means taking its pointer out of one list and
 * putting it in another. Methods that change an object's place or its active flag finish by
 * calling World::RefreshActive, which may run hooks, so links and scene pointers have to be right
 * before that call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    // A transform is a component too, so its own cached transform pointer is itself. It is pushed
    // first, and ReplaceTransform relies on finding it at index 0.
    transform_->transform_ = transform_;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = CreateDetached(std::move(name));
    if (parent) return parent->AddChild(std::move(obj));
    return AddRoot(std::move(obj), SceneManager::SceneForNewObjects());
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    // The whole subtree gets its scene before RefreshActive, because Awake and OnEnable may run
    // there and ask for it. Under a detached parent the scene is null and the child stays
    // inactive.
    raw->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    World::RefreshActive(raw);
    return raw;
}

GameObject* GameObject::AddRoot(std::unique_ptr<GameObject> object, Scene& scene) {
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(object));
    World::RefreshActive(raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A dead object still records the flag but runs no hooks.
    if (alive()) World::RefreshActive(this);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // Needs a parent or a scene. The scene pointer is left as it was; the caller sets a new one if
    // the object lives on.
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || !alive()) return;
    // Walking up from the new parent finds a cycle: moving a under a/b/c visits c, b, then a
    // itself, and stops. A null parent skips the loop.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: an object cannot become a child of itself or its descendants");
            return;
        }
    }
    if (!parent_ && !scene_) {
        Log::Error("SetParent: detached objects are attached with AddChild or AddRoot");
        return;
    }
    // World values are worked out through the parent chain, so they must be read before the object
    // is detached.
    Vector3 pos = transform_->position();
    Quaternion rot = transform_->rotation();
    Vector3 scale = transform_->lossyScale();
    Scene* scene = scene_;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the parent's: 6 under a parent of 2
        // becomes 3. On an axis where the parent's scale is 0, the world value is kept as the
        // local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    World::RefreshActive(this);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t from = GetSiblingIndex();
    // The list holds at least this object, so size minus one cannot wrap. The index is the final
    // position, counted after removal: in a, b, c, moving a to 1 gives b, a, c, and moving it to 9
    // gives b, c, a.
    index = std::min(index, list.size() - 1);
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // The first live match in sibling order is taken with no going back: if two children are
        // named a, "a/b" looks for b under the first one.
        for (auto& c : cur->children_) {
            if (c->alive() && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    components_.push_back(std::move(component));
    // Comes last because Awake may run inside, and it needs the owner and transform pointers.
    World::OnAttached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // The values are copied and transform_ is redirected before the assignment to components_[0]
    // frees the old transform. The loop then refreshes the pointer cached in each component, the
    // new transform included.
    t->CopyFrom(*transform_);
    transform_ = t.get();
    components_[0] = std::move(t);
    for (auto& c : components_) c->transform_ = transform_;
}

}  // namespace engine
