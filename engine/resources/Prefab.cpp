/*
 * Registers PrefabLoader::LoadPrefabFile as the way to load a Prefab while static initialisers
 * run. A null file becomes a null asset, so this loader never wraps a Prefab around a missing
 * tree.
 */
#include "engine/resources/Prefab.h"

#include "engine/resources/PrefabLoader.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader<Prefab>({".prefab.json"},
                                      [](const std::string& path) -> std::unique_ptr<Prefab> {
                                          auto file = PrefabLoader::LoadPrefabFile(path);
                                          return file ? std::make_unique<Prefab>(std::move(file)) : nullptr;
                                      });
    return true;
}();
}  // namespace

}  // namespace engine
