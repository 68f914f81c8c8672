#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

#include <string>

// Global managers survive scene changes and are made on first use; scene managers belong to one
// scene and are never made by a lookup: from another scene, or after their scene has gone, the
// lookup finds nothing, logs "Can't Find <Name>" and the caller does nothing more.
enum class SingletonScope { Global, Scene };

// Base of the game's managers: the one T reached from anywhere through Instance(), found in the
// loaded scenes or created on first use. There is no duplicate handling: a second T registers over
// the first when it wakes (the last created wins) and the earlier one keeps running, unreturned.
//
// Derived classes that override Awake call MonoSingleton<T>::Awake() unless they mean to be found
// only by the search in Instance(). Inside a derived class, write engine::Destroy(x) for the engine
// call: the Destroy() below hides it.
template <class T, SingletonScope Scope = SingletonScope::Global>
class MonoSingleton : public engine::Behaviour {
public:
    // Global: never null. Scene: the one in a loaded scene, or null with the error line.
    static T* Instance() {
        engine::Ref<T>& current = Registered();
        if (current) return current.get();
        if constexpr (Scope == SingletonScope::Scene) {
            if (T* found = engine::FindObjectOfType<T>()) {
                current = found;
                return found;
            }
            engine::Log::Error("Can't Find " + engine::TypeName<T>());
            return nullptr;
        }
        // Objects active in a loaded scene only, as the engine's look-up does by default: a manager
        // parked under an inactive parent is not the running one, so a fresh one is made.
        if (T* found = engine::FindObjectOfType<T>()) {
            current = found;
            return found;
        }
        engine::GameObject* obj = engine::GameObject::Create(engine::TypeName<T>());
        T* made = obj->AddComponent<T>();
        // Awake has registered it already unless the object is in a scene still being built.
        current = made;
        return made;
    }

    // Scene managers: the one in the scene that holds obj (null with the error line), for objects
    // that live in that scene and must never reach a stray one.
    static T* Of(const engine::GameObject& obj) {
        if constexpr (Scope == SingletonScope::Scene) {
            engine::Ref<T>& current = Registered();
            if (current && current->gameObject()->scene() == obj.scene()) return current.get();
            if (engine::Scene* scene = obj.scene())
                for (auto& r : scene->roots())
                    if (r->alive())
                        if (T* t = r->template GetComponentInChildren<T>()) return t;
            engine::Log::Error("Can't Find " + engine::TypeName<T>());
            return nullptr;
        } else {
            (void)obj;
            return Instance();
        }
    }

    // Set-up, called explicitly by whoever starts the manager; Instance() never calls it.
    virtual void Init() {}
    // Removes this manager's component from its object.
    virtual void Destroy() { engine::Destroy(this); }

protected:
    MonoSingleton() = default;
    void Awake() override { Registered() = static_cast<T*>(this); }

private:
    // A Ref, so that a destroyed manager reads as absent.
    static engine::Ref<T>& Registered() {
        static engine::Ref<T> ref;
        [[maybe_unused]] static const bool hooked = [] {
            engine::World::AddResetHook([] { ref.Reset(); });
            return true;
        }();
        return ref;
    }
};
