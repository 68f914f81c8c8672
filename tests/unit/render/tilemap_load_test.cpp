/*
 * Loads map files into TilemapAsset objects and checks what comes out: rows turned so that y
 * points up, tile ids local to their tileset, flips kept apart from the tiles, typed tile classes
 * with their properties, and sprites cut from images. Broken files must give no asset and exactly
 * one error naming the file and the place in it. Each load runs under its own Log::Capture, opened
 * beforehand so that its messages can be counted. Path resolution for tilesets and images is
 * tested alone, without files or the fixture.
 */
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TileRegistry.h"
#include "engine/render/TileSet.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapAsset.h"
#include "tests/unit/render/tilemap_fixture.h"

using namespace engine;

// Ties the class to the name that tilesets use to ask for it. The layer tests look for the same
// class in their maps but do not register it themselves.
REGISTER_TILE(TestHighTile, "TestHigh")

namespace {

using TilemapLoad = TilemapTest;

// Local id of the tile at a cell, -1 when empty.
int IdAt(const TilemapAsset& m, int x, int y) {
    // Local ids start at 0, so -1 cannot be mistaken for a tile.
    const TileBase* t = m.GetTile(x, y);
    return t ? t->id() : -1;
}

TEST_F(TilemapLoad, EmbeddedTilesetRowsTurnYUpAndTileClassesReadTheirProperties) {
    Log::Capture log;
    auto* map = Resources::Load<TilemapAsset>("Maps/Embedded");
    ASSERT_NE(map, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(map->width(), 4);
    EXPECT_EQ(map->height(), 3);
    EXPECT_EQ(map->layerName(), "Ground");

    // The file's top row (1, 2, 0, 0) is y = 2; its bottom row (4, 0, 0, 6) is y = 0.
    const std::vector<std::vector<int>> idsByRowFromTop = {{0, 1, -1, -1}, {-1, 2, 0, -1}, {3, -1, -1, 5}};
    // File ids are global and use 0 for an empty cell. This tileset's ids start at 1, so the local
    // id is one less: 4 becomes 3 and 6 becomes 5.
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(IdAt(*map, x, 2 - row), idsByRowFromTop[row][x]) << x << "," << row;
    // Cells past the left, right and top edges answer null, just as empty cells inside the map do.
    EXPECT_EQ(map->GetTile(-1, 0), nullptr);
    EXPECT_EQ(map->GetTile(4, 0), nullptr);
    EXPECT_EQ(map->GetTile(0, 3), nullptr);

    // The flipped id names the same tile, and keeps its flip.
    EXPECT_EQ(map->GetTile(2, 1), map->GetTile(0, 2));
    // Flags are stored row by row from the bottom at y * width + x, so cell (2, 1) is entry 6 and
    // cell (0, 2) is entry 8.
    EXPECT_EQ(map->flags()[1 * 4 + 2], kTileFlipX);
    EXPECT_EQ(map->flags()[2 * 4 + 0], 0);

    auto* high = dynamic_cast<TestHighTile*>(map->GetTile(1, 2));
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->high, 2);
    // Both tiles come from one tileset, and only the one with the class becomes a TestHighTile.
    EXPECT_EQ(dynamic_cast<TestHighTile*>(map->GetTile(0, 2)), nullptr);

    ASSERT_NE(map->GetTile(1, 1), nullptr);
    const TileProperties& p = map->GetTile(1, 1)->properties();
    EXPECT_TRUE(p.GetBool("slippery"));
    EXPECT_FLOAT_EQ(p.GetFloat("friction"), 0.25f);
    EXPECT_EQ(p.GetString("label"), "ice");
    // The colour property reads back as its text, alpha digits included.
    EXPECT_EQ(p.GetString("tint"), "#ff00ff00");
    // A property that is absent gives the caller's fallback.
    EXPECT_EQ(p.GetInt("missing", 7), 7);

    // Tile 5 is column 2, row 1 of the 96 x 64 image; 32 pixels make one unit.
    ASSERT_NE(map->GetTile(3, 0), nullptr);
    const Sprite* s = map->GetTile(3, 0)->sprite();
    ASSERT_NE(s, nullptr);
    // The rectangle's y counts down from the top of the image; measured from the bottom, row 1 of
    // two rows would start at 0 and not at 32.
    EXPECT_EQ(s->rect(), (Rect{64, 32, 32, 32}));
    EXPECT_EQ(s->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(s->size(), (Vector2{1, 1}));
    // Just the end of the path is compared, because the part before it depends on where the test
    // data lives.
    EXPECT_TRUE(s->texture()->file().ends_with("Tiles/ground.png"));

    EXPECT_FLOAT_EQ(map->color().a, 0.5f);
    EXPECT_EQ(map->properties().GetString("sortingLayer"), "Floor");
    EXPECT_EQ(map->properties().GetInt("sortingOrder"), 3);
}

TEST_F(TilemapLoad, ExternalTilesetAndImageCollectionWithTheFirstTileLayerOfSeveral) {
    Log::Capture log;
    auto* map = Resources::Load<TilemapAsset>("Maps/External");
    ASSERT_NE(map, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(map->layerName(), "Base");  // inside the group, before "Unused"
    // Having several tile layers is reported without being an error: the error list was empty
    // above, yet the log names the layer that was taken.
    EXPECT_TRUE(log.Contains("using the first, \"Base\""));

    // Both spellings of the tile class, "class" and the older "type", pick the kind; an untyped
    // property still reads.
    auto* a = dynamic_cast<TestHighTile*>(map->GetTile(0, 1));
    auto* b = dynamic_cast<TestHighTile*>(map->GetTile(1, 1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->high, 2);
    EXPECT_EQ(b->high, 3);
    EXPECT_EQ(map->GetTile(2, 1), nullptr);
    EXPECT_EQ(map->GetTile(0, 0), nullptr);
    EXPECT_EQ(IdAt(*map, 2, 0), 0);

    // The collection tile at gid 7 (its tileset is listed first in the file) is its own image,
    // taller than a cell.
    auto* box = dynamic_cast<TestHighTile*>(map->GetTile(1, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->high, 1);
    EXPECT_EQ(box->sprite()->rect(), (Rect{0, 0, 32, 48}));
    // At 32 pixels to a unit, 32 x 48 pixels make 1 x 1.5 units, which is why the box is drawn
    // half a cell into the row above.
    EXPECT_EQ(box->sprite()->size(), (Vector2{1, 1.5f}));
    EXPECT_TRUE(box->sprite()->texture()->file().ends_with("Tiles/box.png"));
}

TEST_F(TilemapLoad, CollectionIdsMayBeSparseAndLarge) {
    Log::Capture log;
    auto* map = Resources::Load<TilemapAsset>("Maps/SparseIds");
    ASSERT_NE(map, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    ASSERT_NE(map->GetTile(0, 0), nullptr);
    ASSERT_NE(map->GetTile(1, 0), nullptr);
    // In an image collection an id is a label and not a position, so two tiles can be numbered 3
    // and 200000000. Storage with a slot for every id up to the largest would be enormous for such
    // a map.
    EXPECT_EQ(map->GetTile(0, 0)->id(), 200000000);
    EXPECT_EQ(map->GetTile(1, 0)->id(), 3);
}

TEST_F(TilemapLoad, BrokenMapsLogOneLineNamingFileAndPlace) {
    struct Case {
        const char* path;
        std::vector<const char*> parts;  // each must be in the one error line
    };
    // Each error reads as file, place, then message, and the place is a path into the JSON with
    // indices from 0: /layers/0/data/1 is the second entry of the first layer's data. For the tile
    // count case, a 96 x 64 image cut into 32-pixel tiles holds 3 * 2 = 6, ids 0 to 5, so tile 6
    // is the first that does not fit.
    const std::vector<Case> cases = {
        {"Bad/NotJson", {"Bad/NotJson.tmj: /: ", "not valid JSON"}},
        {"Bad/Infinite", {"Bad/Infinite.tmj: /infinite: ", "infinite"}},
        {"Bad/Isometric", {"Bad/Isometric.tmj: /orientation: ", "orthogonal"}},
        {"Bad/NoTileset", {"Bad/NoTileset.tmj: /tilesets/0/source: ", "no tileset \"../Tiles/missing.tsj\""}},
        {"Bad/Escape", {"Bad/Escape.tmj: /tilesets/0/source: ", "outside the resources folder"}},
        {"Bad/XmlTileset", {"Bad/XmlTileset.tmj: /tilesets/0/source: ", "(.tsj)"}},
        {"Bad/GidOutOfRange", {"Bad/GidOutOfRange.tmj: /layers/0/data/1: ", "tile id 7 is in no tileset"}},
        {"Bad/WrongCount", {"Bad/WrongCount.tmj: /layers/0/data: ", "2 x 1 = 2 tile ids, found 3"}},
        {"Bad/Compressed", {"Bad/Compressed.tmj: /layers/0/compression: ", "not supported"}},
        {"Bad/UnknownClass", {"Bad/UnknownClass.tmj: /tilesets/0/tiles/0/class: ", "tile 3", "\"Nope\""}},
        {"Bad/BadHigh", {"Bad/BadHigh.tmj: /tilesets/0/tiles/0/properties: ", "\"high\"", "whole number"}},
        {"Bad/TileOutsideImage",
         {"Bad/TileOutsideImage.tmj: /tilesets/0/tilecount: ", "tile 6 of 9", "96 x 64"}},
        // Refused from the image's size before anything is made for each tile.
        {"Bad/HugeTileCount", {"Bad/HugeTileCount.tmj: /tilesets/0/tilecount: ", "tile 96 of 1000000000"}},
        {"Bad/HugeTileId",
         {"Bad/HugeTileId.tmj: /tilesets/0/tiles/0/id: ", "tile 999999999 is past the ids"}},
        // A fault inside an external tileset names the tileset's file.
        {"Bad/BrokenTileset", {"Tiles/broken.tsj: /tiles/0/class: ", "tile 2", "\"Nope\""}},
    };
    for (const Case& c : cases) {
        // A fresh capture for every case keeps one file's error out of the next file's count.
        Log::Capture log;
        EXPECT_EQ(Resources::Load<TilemapAsset>(c.path), nullptr) << c.path;
        std::vector<std::string> errors = log.errors();
        // The count must be exactly one, so a caller that adds a second message to a fault already
        // reported fails here. It also guards the indexing below, and a failure ends the whole
        // test, leaving the later cases unrun.
        ASSERT_EQ(errors.size(), 1u) << c.path;
        // The parts are searched for separately, so the wording between them is free to change.
        for (const char* part : c.parts) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    }
}

TEST_F(TilemapLoad, MissingMapIsReportedByPath) {
    Log::Capture log;
    EXPECT_EQ(Resources::Load<TilemapAsset>("Maps/Nowhere"), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    // No file was opened that the message could quote, so it has to carry the path that was asked
    // for.
    EXPECT_NE(log.errors()[0].find("Maps/Nowhere"), std::string::npos);
}

TEST(TileSetPaths, ResolveStaysInsideTheResourcesFolder) {
    struct Case {
        const char* folder;
        const char* relative;
        const char* expected;  // null: refused
    };
    // The path is joined to the folder and each ".." removes one level: from "Map/FloorMap" it
    // drops "FloorMap", leaving "Map/Tiles/a.tsj". From "Map" one step up still lands in the root,
    // but two would leave it and are refused, as are absolute paths and drive letters.
    const Case cases[] = {
        {"Map/FloorMap", "../Tiles/a.tsj", "Map/Tiles/a.tsj"},
        {"Map", "./b/../c.png", "Map/c.png"},
        {"", "a.png", "a.png"},
        {"Map", "../a.png", "a.png"},
        {"Map", "../../a.png", nullptr},
        {"", "../a.png", nullptr},
        {"Map", "/etc/a.png", nullptr},
        {"Map", "C:/a.png", nullptr},
    };
    for (const Case& c : cases) {
        std::string out;
        bool ok = TileSet::ResolvePath(c.folder, c.relative, out);
        EXPECT_EQ(ok, c.expected != nullptr) << c.folder << " + " << c.relative;
        // The result is read only after success, and a null expectation must not reach the
        // comparison with a string; a wrong verdict has already been recorded above.
        if (ok && c.expected) {
            EXPECT_EQ(out, c.expected);
        }
    }
}

}  // namespace
