#pragma once
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

// A scene manager on its own object, as a scene file holds it: lookups never make one.
template <class T>
T* AddSceneManager() {
    return engine::GameObject::Create(engine::TypeName<T>())->template AddComponent<T>();
}

// The test scene's manager of that kind, added the first time.
template <class T>
T* SceneManagerOf() {
    if (T* found = engine::FindObjectOfType<T>()) return found;
    return AddSceneManager<T>();
}
