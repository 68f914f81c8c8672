// Tile maps and tile sets, read against the shipped resources (their tile sets and images). The
// first byte picks a map or a tile set.
#include <nlohmann/json.hpp>

#include "engine/platform/JsonText.h"
#include "engine/render/TileSet.h"
#include "engine/render/TilemapAsset.h"
#include "engine/resources/ReadContext.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzCommon.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        nlohmann::json j;
        if (!ParseJsonText(text, j)) return 0;
        ReadContext ctx("Map/Tilesets/Fuzz.tsj");
        TileSet::Read(j, ctx, "Map/Tilesets", 32, "Map/Fuzz");
    } else {
        std::string error;
        TilemapAsset::Parse(text, "Map/FloorMap/Fuzz.tmj", "Map/FloorMap", "Map/FloorMap/Fuzz", error);
    }
    Resources::UnloadAll();
    return 0;
}
