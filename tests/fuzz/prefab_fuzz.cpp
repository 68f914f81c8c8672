// Prefab and scene files: compiled, and built when they compile. The first byte picks the kind.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzCommon.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool scene = data[0] & 1;
    const std::string text = fuzz::Text(data + 1, size - 1);
    std::string error;
    auto file = PrefabLoader::Compile(scene ? "Fuzz.scene.json" : "Fuzz.prefab.json", "Fuzz", text, scene, error);
    if (!file) return 0;
    if (scene) {
        std::vector<std::unique_ptr<GameObject>> roots;
        PrefabLoader::BuildScene(file, roots, error);
    } else {
        PrefabLoader::BuildPrefab(file, error);
    }
    // Placed prefabs are cached by path; the cache must not grow across inputs.
    Resources::UnloadAll();
    return 0;
}
