#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

// Finds the parts of an interface window by object name, depth first below a root, hidden ones
// included, so a template may nest its parts as its layout needs.
class HudParts {
public:
    static engine::GameObject* Find(const engine::GameObject* root, std::string_view name);

    // The component T on the part called name; null, with the fixed "Can't Find " line, if the
    // window has no such part or the part has no T.
    template <class T>
    static T* Get(const engine::GameObject* root, std::string_view name) {
        engine::GameObject* part = Find(root, name);
        T* found = part ? part->GetComponent<T>() : nullptr;
        if (!found) engine::Log::Error("Can't Find " + std::string(name));
        return found;
    }
};
