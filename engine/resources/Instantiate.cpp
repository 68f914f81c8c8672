/*
 * Builds object trees from prefabs or from existing objects and hands them to a parent or a scene.
 * Each overload follows the same order: check the parent, build the detached tree, set the root's
 * values, then attach. Until Attach the tree is held by a unique_ptr, so an early return frees it.
 */
#include "engine/resources/Instantiate.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// A null parent passes: it means the new object becomes a root.
bool ParentUsable(GameObject* parent) {
    if (parent && !parent->alive()) {
        Log::Error("Instantiate: the parent has been destroyed");
        return false;
    }
    return true;
}

// Ownership moves to the parent or the scene, so the returned pointer is only a handle for the
// caller.
GameObject* Attach(std::unique_ptr<GameObject> tree, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(tree));
    return GameObject::AddRoot(std::move(tree), SceneManager::SceneForNewObjects());
}

std::unique_ptr<GameObject> Build(const Prefab* prefab) {
    if (!prefab) {
        Log::Error("Instantiate: no prefab");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> tree = PrefabLoader::BuildPrefab(prefab->file(), error);
    if (!tree) Log::Error(error);
    return tree;
}

}  // namespace

GameObject* Instantiate(const Prefab* prefab, GameObject* parent) {
    if (!ParentUsable(parent)) return nullptr;
    std::unique_ptr<GameObject> tree = Build(prefab);
    return tree ? Attach(std::move(tree), parent) : nullptr;
}

GameObject* Instantiate(const Prefab* prefab, Vector3 position, Quaternion rotation, GameObject* parent) {
    if (!ParentUsable(parent)) return nullptr;
    std::unique_ptr<GameObject> tree = Build(prefab);
    if (!tree) return nullptr;
    // Placed before attaching, so Awake already sees where the object stands.
    Transform* t = tree->transform();
    if (parent) {
        // World values are turned into the parent's space: under an unrotated, unscaled parent at
        // x = 10, world x = 12 is stored as 2. The rotation is the one that, multiplied after the
        // parent's, gives the requested one.
        t->SetLocalPosition(parent->transform()->InverseTransformPoint(position));
        t->SetLocalRotation(parent->transform()->rotation().Inverse() * rotation);
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
    return Attach(std::move(tree), parent);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: no object to copy");
        return nullptr;
    }
    if (!ParentUsable(parent)) return nullptr;
    std::string error;
    std::unique_ptr<GameObject> tree = PrefabLoader::BuildClone(*original, error);
    if (!tree) {
        Log::Error(error);
        return nullptr;
    }
    // These replace what the authored node set, so the copy follows the original's present state.
    // Other values changed on the original since it was built are not carried over by these three
    // calls.
    tree->SetName(original->name());
    tree->SetActive(original->activeSelf());
    tree->transform()->CopyLocalValues(*original->transform());
    return Attach(std::move(tree), parent);
}

}  // namespace engine
