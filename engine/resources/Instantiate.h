#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Prefab;

// A new copy of a prefab's tree under parent, or at the root of the scene that takes new objects.
// The tree is complete, with every field and reference set, before its first Awake runs.
GameObject* Instantiate(const Prefab* prefab, GameObject* parent = nullptr);
// The same, with the root placed at a world position and rotation.
GameObject* Instantiate(const Prefab* prefab, Vector3 position, Quaternion rotation,
                        GameObject* parent = nullptr);
// A copy of an object built from a prefab or scene file: its node is built again, then the
// original's name, active flag and local transform are taken over. References inside the copied
// subtree point into the copy. Objects made in code cannot be copied: an error line and null.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

}  // namespace engine
