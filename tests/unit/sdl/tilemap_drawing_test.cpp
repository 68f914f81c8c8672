#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

using TilemapDrawing = SdlTest;

// A tile's sprite stands with its pivot on the cell's lower-left corner (editor tiles have their
// pivot there); a flipped tile mirrors its image in place.
TEST_F(TilemapDrawing, TilesFillTheirCellsAndHonourFlips) {
    auto cornered = [](Sprite* s) {
        return Sprite::Create(s->texture(), s->rect(), {0, 0}, s->pixelsPerUnit());
    };
    std::vector<std::unique_ptr<TileBase>> tiles;
    auto tile = [&](Sprite* s) {
        tiles.push_back(std::make_unique<TileBase>());
        tiles.back()->SetSprite(s);
        return tiles.back().get();
    };
    GameObject* layer = GameObject::Create("Layer");
    auto* map = layer->AddComponent<Tilemap>();
    layer->AddComponent<TilemapRenderer>();
    map->SetTile({0, 0, 0}, tile(cornered(SolidSprite(Color::green()))));
    // Two-tone: red on its left half, green on its right; flipped across, red is on the right.
    TileBase* twoTone = tile(cornered(TwoToneSprite()));  // 2 x 1 units
    map->SetTile({-2, -1, 0}, twoTone, kTileFlipX);

    SdlBackend::Pixels px = Frame();
    const struct {
        const char* where;
        int x, y;  // from the top left; the world origin is at (270, 480), 96 pixels a unit
        Color expected;
    } probes[] = {
        {"cell (0, 0)", 270 + 48, 480 - 48, Color::green()},
        {"empty cell (-1, 0)", 270 - 48, 480 - 48, kBackground},
        {"flipped cell, left half", 270 - 192 + 24, 480 + 48, Color::green()},
        {"flipped cell, right half", 270 - 48, 480 + 48, Color::red()},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_TRUE(Near(px.At(p.x, p.y), p.expected)) << Show(px.At(p.x, p.y));
    }
    Destroy(layer);
    Frame();
}

}  // namespace
}  // namespace sdltest
