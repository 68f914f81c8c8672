/*
 * Checks how a stage's map is put together from numbered floor and raised layers, and the
 * questions asked of it: level at a point, tile centre, limits and overall size. Each test writes
 * the layer lists and limits into the stage info, lets the map manager build itself from them, and
 * then queries it. Small fixture maps with known cells make the expected numbers easy to work out
 * by hand. The stage info has to be complete before the manager's Init, which reads it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/stage/MapManager.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using engine::Vector2;

// Fixture maps: Floor1 uses cells x 2..9, y 4..12 of a 12 x 14 map; Floor2 two cells at (11, 0)
// and (12, 1). High1: level 2 at (1, 1), a plain tile at (2, 1), level 1 at (3, 3). High2: level 1
// at (1, 1), level 3 at (2, 1).
class MapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR "/stage/mapcam");
    }
    void TearDown() override {
        engine::World::Reset();
        // The resource root is global, so it is pointed back at the shipped data for whatever test
        // runs next.
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }

    static MapManager* Build(std::vector<int> floors, std::vector<int> highs, Vector2 leftDown = {0.5f, 0.5f},
                             Vector2 rightUp = {9.5f, 12.5f}) {
        // Filled in before Init, which takes both the layers to load and the limits from here.
        StageInfo& info = GameData::Instance()->stageInfo;
        info.floorMap = std::move(floors);
        info.highMap = std::move(highs);
        info.limitLeftDown = leftDown;
        info.limitRightUp = rightUp;
        MapManager* map = SceneManagerOf<MapManager>();
        map->Init();
        return map;
    }
};

// The position in the list decides the slot, not the number: {2, 1} puts High2 first.
TEST_F(MapManagerTest, LayersAreBuiltUnderTheManagerInListOrder) {
    MapManager* map = Build({1, 2}, {2, 1});
    ASSERT_EQ(map->floorMap.size(), 2u);
    ASSERT_EQ(map->highMap.size(), 2u);
    // Checked ahead of the lines below, which go through these references.
    for (const auto& layer : map->floorMap) ASSERT_TRUE(layer);
    for (const auto& layer : map->highMap) ASSERT_TRUE(layer);
    EXPECT_EQ(map->floorMap[0]->gameObject()->name(), "Floor1");
    EXPECT_EQ(map->highMap[0]->gameObject()->name(), "High2");
    EXPECT_EQ(map->floorMap[1]->transform()->parent(), map->transform());
    // x 2..9 is 8 columns and y 4..12 is 9 rows, so 72 tiles.
    EXPECT_EQ(map->floorMap[0]->tileCount(), 8 * 9);
}

// Layers are searched in list order, and the first with a raised tile in that cell gives the
// level. For {1, 2} at (2.5, 1.5) the cell is (2, 1): High1 has a plain tile there, so the search
// goes on to High2 and returns 3.
TEST_F(MapManagerTest, LevelComesFromTheFirstRaisedLayerHoldingARaisedTile) {
    struct Case {
        std::vector<int> highs;
        Vector2 point;
        int level;
    };
    const Case cases[] = {
        {{1, 2}, {1.5f, 1.5f}, 2},  // both layers raise (1, 1): the first listed wins
        {{2, 1}, {1.5f, 1.5f}, 1},
        {{1, 2}, {2.5f, 1.5f}, 3},  // a plain tile on the first layer is passed over
        {{1, 2}, {3.5f, 3.5f}, 1},
        {{1, 2}, {0.5f, 0.5f}, 0},   // no raised tile
        {{1, 2}, {30.5f, 1.5f}, 0},  // outside every raised layer
        {{}, {1.5f, 1.5f}, 0},       // no raised layers at all
    };
    for (const Case& c : cases) {
        // Each case needs its own manager, as the layers are built once by Init.
        engine::World::Reset();
        MapManager* map = Build({1}, c.highs);
        EXPECT_EQ(map->TileInt(c.point), c.level) << c.point.x << ", " << c.point.y;
    }
}

// Coordinates are rounded down to the cell and 0.5 is added: 3.99 becomes 3, then 3.5. A point
// exactly on a border, such as (3, 5), belongs to the cell that starts there.
TEST_F(MapManagerTest, TileCentresSnapToTheCellThePointLiesOn) {
    MapManager* map = Build({1}, {});
    EXPECT_EQ(map->GetTileCenter(Vector2{3, 5}), (Vector2{3.5f, 5.5f}));
    EXPECT_EQ(map->GetTileCenter(Vector2{3.5f, 5.5f}), (Vector2{3.5f, 5.5f}));
    EXPECT_EQ(map->GetTileCenter(Vector2{3.99f, 5.01f}), (Vector2{3.5f, 5.5f}));
    EXPECT_EQ(map->GetTileCenter(engine::Vector3Int{3, 5, 0}), (Vector2{3.5f, 5.5f}));
}

// A point on a limit is still inside. Each side is tried 0.001 beyond it, with the other
// coordinate well within range.
TEST_F(MapManagerTest, LimitsAreStrict) {
    MapManager* map = Build({1}, {}, {0.5f, 0.5f}, {9.5f, 12.5f});
    struct Case {
        Vector2 point;
        bool over;
    };
    const Case cases[] = {
        {{9.5f, 12.5f}, false}, {{0.5f, 0.5f}, false},  {{9.501f, 5.5f}, true}, {{5.5f, 12.501f}, true},
        {{0.499f, 5.5f}, true}, {{5.5f, 0.499f}, true}, {{5.5f, 5.5f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map->IsOverLimit(c.point), c.over) << c.point.x << ", " << c.point.y;
}

TEST_F(MapManagerTest, MapRectSpansTheUsedCellsAndTheOrigin) {
    MapManager* map = Build({1}, {});
    // The used cells start at (2, 4), but the rectangle is stretched to include the origin.
    EXPECT_EQ(map->mapRect[0], (engine::Vector3{0, 0, 0}));
    // The upper corner is one past the last used cell: 9 + 1 = 10 and 12 + 1 = 13. The map's full
    // 12 x 14 size does not count.
    EXPECT_EQ(map->mapRect[1], (engine::Vector3{10, 13, 0}));
    EXPECT_EQ(map->GetMapSize(), (engine::Vector3{10, 13, 0}));

    engine::World::Reset();
    map = Build({1, 2}, {});
    // Floor2's cell at (12, 1) widens x to 13; its rows lie lower than Floor1's top, so y stays
    // 13.
    EXPECT_EQ(map->mapRect[1], (engine::Vector3{13, 13, 0}));
}

TEST_F(MapManagerTest, AMissingPieceLeavesItsSlotEmptyAndIsReported) {
    engine::Log::Capture log;
    MapManager* map = Build({1, 7}, {9});
    // The failed layer keeps an empty slot, so positions still match the stage's list and users of
    // the lists have to expect empty entries.
    ASSERT_EQ(map->floorMap.size(), 2u);
    EXPECT_TRUE(map->floorMap[0]);
    EXPECT_FALSE(map->floorMap[1]);
    EXPECT_FALSE(map->highMap[0]);
    EXPECT_TRUE(log.Contains("Map/FloorMap/Floor7"));
    EXPECT_TRUE(log.Contains("Map/HighMap/High9"));
    // The only raised layer is missing, so the lookup has to skip its empty slot and report ground
    // level.
    EXPECT_EQ(map->TileInt({1.5f, 1.5f}), 0);
    // Same as for Floor1 alone: the missing floor adds nothing to the size.
    EXPECT_EQ(map->mapRect[1], (engine::Vector3{10, 13, 0}));
}

}  // namespace
