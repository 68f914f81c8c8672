#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AuthoredFile.h"

namespace engine {

class GameObject;

// Reads prefab and scene files into checked node trees, and builds object trees from them.
// Trees are always built detached, with every field read and every reference resolved before the
// caller attaches them, so nothing wakes on a half-built tree.
class PrefabLoader {
public:
    // Lets a module add a key to authored objects; the UI module adds "rect". The reader runs on
    // the detached object after its transform values, before its components.
    static void RegisterObjectKey(std::string key, ObjectKeyReader reader);

    // Parses and checks a file: one object (a prefab) or {"roots": [objects]} (a scene). Placed
    // prefabs are loaded on the way. Null after writing the one error line into error.
    static std::shared_ptr<const AuthoredFile> Compile(std::string fileName, std::string assetPath,
                                                       std::string_view text, bool scene, std::string& error);

    // The Resources loader of prefabs: compiles the file and builds it once to prove it can be.
    static std::shared_ptr<const AuthoredFile> LoadPrefabFile(const std::string& path);

    // A prefab's tree, detached and resolved; null after writing the error line into error.
    static std::unique_ptr<GameObject> BuildPrefab(const std::shared_ptr<const AuthoredFile>& file,
                                                   std::string& error);
    // A scene's roots, detached and resolved; false (and no roots) after writing error.
    static bool BuildScene(const std::shared_ptr<const AuthoredFile>& file,
                           std::vector<std::unique_ptr<GameObject>>& roots, std::string& error);
    // A new tree from the node that built original. References inside the cloned subtree go to
    // the clone; references outside it go to the original's counterparts.
    static std::unique_ptr<GameObject> BuildClone(const GameObject& original, std::string& error);
};

}  // namespace engine
