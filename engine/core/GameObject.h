#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
struct AuthoredNode;

// A named node of a scene tree with a transform and components. Scenes own their root objects;
// objects own their children and components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object at the root of the active scene, or under parent (in the parent's scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new object outside every scene; nothing runs on it until it is attached.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. Children are kept in order; the order is the depth-first order of look-ups.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object under parent (null: to the root of its scene) at the end of the child list.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // Child by name, or by a path of names "a/b/c"; live objects only, inactive ones included.
    GameObject* Find(std::string_view path) const;
    // Attaches a detached tree as the last child of this object (or as a root of scene).
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    static GameObject* AddRoot(std::unique_ptr<GameObject> object, Scene& scene);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    // Replaces the transform by a subclass (an interface rectangle), keeping position, rotation, scale.
    template <class T>
    T* SetTransformType() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth-first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (ch->alive())
                if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (auto& ch : children_)
            if (ch->alive()) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (g->alive() && g->activeInHierarchy_)
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path of names from the scene root, "a/b/c".
    std::string Path() const;

    // The prefab or scene node this object was built from (it keeps its file alive), so that
    // Instantiate can clone the object by building that node again. Null for objects made in code.
    const std::shared_ptr<const AuthoredNode>& authoredSource() const { return authoredSource_; }
    void SetAuthoredSource(std::shared_ptr<const AuthoredNode> source) {
        authoredSource_ = std::move(source);
    }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // active, all parents active, and in a loaded scene
    Transform* transform_ = nullptr;  // also components_[0]
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::shared_ptr<const AuthoredNode> authoredSource_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
