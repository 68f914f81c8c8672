/*
 * Holds the table of component types, found by authored name or by C++ type. Insert fills both
 * maps; a lookup by type first gets the name, then goes through the name map, which alone owns the
 * ComponentType.
 */
#include "engine/resources/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

const FieldDesc* ComponentType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
    // Built on first use, since registrations run during static initialisation, whose order across
    // source files is not fixed.
    static ComponentRegistry r;
    return r;
}

bool ComponentRegistry::Insert(ComponentType type) {
    if (byName_.count(type.name)) {
        Log::Error("Component type '" + type.name + "' is registered twice");
        return false;
    }
    byType_[type.type] = type.name;
    // The key needs its own copy, because the entry, name included, is moved into the map in the
    // same call.
    std::string name = type.name;
    byName_.emplace(std::move(name), std::move(type));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, t] : byName_) out.push_back(n);
    return out;
}

std::string TypeName(const std::type_info& type) {
    if (const ComponentType* t = ComponentRegistry::Get().Find(std::type_index(type))) return t->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is released with free, which also
    // accepts null.
    std::free(demangled);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            // Skips the second colon, so "game::Door" becomes "game.Door".
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace engine
