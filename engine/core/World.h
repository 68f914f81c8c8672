#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;

// The lifecycle bookkeeping behind game objects: the update list in creation order, activation
// and enabling, and destruction deferred to the end of the frame.
class World {
public:
    // Frame passes, called by the frame loop.
    static void RunStartAndUpdate();
    static void RunLateUpdate();
    static void ProcessDestroyed();

    // Recomputes activeInHierarchy below obj (after SetActive, re-parenting or attaching) and runs
    // Awake/OnEnable or OnDisable for what changed.
    static void RefreshActive(GameObject* obj);
    static void OnAttached(Component* component);
    static void SetEnabled(Behaviour* behaviour, bool enabled);
    static void Destroy(Object* object);
    // Destroys a tree now, with OnDisable/OnDestroy, for scene unloading and resets.
    static void DestroyNow(std::unique_ptr<GameObject> root);
    static void Unregister(Behaviour* behaviour);

    // Destroys every scene and object and clears all frame state; each engine module adds its
    // own reset here so tests start from nothing.
    static void Reset();
    static void AddResetHook(std::function<void()> hook);

    static size_t behaviourCount();

private:
    static void MarkEnabled(Behaviour* b);
    static void Activate(GameObject* obj);
    static void Deactivate(GameObject* obj);
    static void MarkTreeDead(GameObject* obj);
    static void RunDestroyCallbacks(GameObject* obj);
    static void ForgetPending(GameObject* obj);
};

}  // namespace engine
