#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

class AuthoredFile;
struct ComponentType;
struct FieldDesc;

// Reads a key of an authored object that a module adds to the format ("rect").
using ObjectKeyReader = std::function<bool(GameObject&, const Json&, ReadContext&)>;

// One object of a prefab or scene file, checked and looked up once when the file loads so that
// building it again (every Instantiate) only makes objects and reads values.
struct AuthoredNode {
    struct Field {
        const FieldDesc* desc;
        const Json* value;
    };
    struct ComponentEntry {
        const ComponentType* type;
        std::vector<Field> fields;  // in the order the type lists them
    };
    struct KeyEntry {
        const std::string* key;
        const ObjectKeyReader* read;
        const Json* value;
    };

    const AuthoredFile* file = nullptr;
    // Where the node stands in the file, from which its JSON pointer is made when an error needs
    // it: made at every node, the pointers would cost time and memory quadratic in the depth.
    const AuthoredNode* parent = nullptr;
    size_t index = 0;  // among the parent's children, or among a scene's roots
    // JSON pointer in the file without the leading '/': "" for a prefab root, "roots/0/children/2".
    std::string Pointer() const;
    // Names from the file's reference root: "" for a prefab root, "Body/Face" below it; in a scene
    // the root's own name comes first. depth counts the parents up to that root.
    std::string refPath;
    int depth = 0;

    std::string name;
    bool hasActive = false, active = true;
    bool hasPosition = false, hasRotation = false, hasScale = false;
    Vector3 position{}, rotation{}, scale{1, 1, 1};
    std::vector<KeyEntry> keys;
    std::vector<ComponentEntry> components;
    std::vector<AuthoredNode> children;

    // A prefab placed here: its root is built, then this node's keys apply on top.
    std::shared_ptr<const AuthoredFile> instanceOf;
    bool hasName = false;
};

// A parsed and checked prefab or scene file. Built objects share it, so it outlives the cache.
class AuthoredFile {
public:
    std::string name;         // the file, relative to the resources folder, for error lines
    std::string assetPath;    // resource path of a prefab, for cycle reports
    bool sceneRoots = false;  // references name a root first (a scene) or start below the one root
    Json json;
    std::vector<AuthoredNode> roots;
};

}  // namespace engine
