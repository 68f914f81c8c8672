#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/TileBase.h"
#include "engine/resources/Resources.h"

// A raised tile as game code writes one: its level comes from the tile property "high".
// Registered as "TestHigh" in tilemap_load_test.cpp.
class TestHighTile : public engine::TileBase {
public:
    int high = 0;
    bool ReadProperties(engine::ReadContext& ctx) override { return properties().Read("high", high, ctx); }
};

// The level of the raised tile at a cell of any tile source, -1 when the cell holds no raised tile.
template <class Map, class Cell>
int HighAt(const Map& map, Cell cell) {
    auto* t = dynamic_cast<const TestHighTile*>(map.GetTile(cell));
    return t ? t->high : -1;
}

class TilemapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR "/render/tilemap");
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
};
