/*
 * Keeps one table from tile class name to factory, which registrations fill during static
 * initialisation and map loading later queries to create tiles.
 */
#include "engine/render/TileRegistry.h"

namespace engine {

std::map<std::string, TileRegistry::Factory, std::less<>>& TileRegistry::Kinds() {
    // Filled by static initialisers in any order, and never destroyed.
    static auto& kinds = *new std::map<std::string, Factory, std::less<>>;
    return kinds;
}

bool TileRegistry::Add(std::string name, Factory make) {
    // Adding a name again replaces its factory. The constant true lets a registration be the
    // initialiser of a static bool.
    Kinds()[std::move(name)] = std::move(make);
    return true;
}

std::unique_ptr<TileBase> TileRegistry::Make(std::string_view name) {
    auto it = Kinds().find(name);
    return it == Kinds().end() ? nullptr : it->second();
}

bool TileRegistry::Contains(std::string_view name) {
    return Kinds().find(name) != Kinds().end();
}

std::vector<std::string> TileRegistry::Names() {
    std::vector<std::string> out;
    // The map's ordering makes the names come out sorted.
    for (auto& [n, f] : Kinds()) out.push_back(n);
    return out;
}

}  // namespace engine
