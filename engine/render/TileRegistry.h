#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/TileBase.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// Tile kinds by the class name maps give their tiles (Tiled's tile "type", or "class" in newer
// files). The empty name is the plain TileBase.
class TileRegistry {
public:
    using Factory = std::function<std::unique_ptr<TileBase>()>;

    template <class T>
    static bool Add(std::string name) {
        static_assert(std::is_base_of_v<TileBase, T>);
        return Add(std::move(name), [] { return std::unique_ptr<TileBase>(new T()); });
    }
    static bool Add(std::string name, Factory make);
    // A new tile of the kind, or null for an unknown name.
    static std::unique_ptr<TileBase> Make(std::string_view name);
    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Factory, std::less<>>& Kinds();
};

// Registers a tile kind under a class name, from the kind's own .cpp file.
#define REGISTER_TILE(Type, Name)                                                                  \
    namespace {                                                                                    \
    [[maybe_unused]] const bool ENGINE_CONCAT(kTileRegistered_,                                    \
                                              __LINE__) = ::engine::TileRegistry::Add<Type>(Name); \
    }

}  // namespace engine
