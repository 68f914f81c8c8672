#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

// Base of the game's managers: the one T reached from anywhere through Instance(), found in the
// loaded scenes or created on first use. There is no duplicate handling: a second T registers over
// the first when it wakes (the last created wins) and the earlier one keeps running, unreturned.
//
// Derived classes that override Awake call MonoSingleton<T>::Awake() unless they mean to be found
// only by the search in Instance(). Inside a derived class, write engine::Destroy(x) for the engine
// call: the Destroy() below hides it.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // Never null.
    static T* Instance() {
        engine::Ref<T>& current = Registered();
        if (current) return current.get();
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
