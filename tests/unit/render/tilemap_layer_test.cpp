/*
 * Takes tile layers from loaded asset to draw data: maps are instantiated on their own or through
 * a prefab, cells are read and converted to and from world space, and the renderer's tile list is
 * checked for order, rectangles, colour and flags. Most tests load a map through Resources,
 * instantiate it and then work on the Tilemap and TilemapRenderer found on the new object. The
 * world and the resource root are global state which the fixture sets up before each of its tests
 * and resets after it, so the tests do not destroy what they create. The grid conversion test
 * needs neither and runs on a detached object.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapAsset.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "tests/unit/render/tilemap_fixture.h"

using namespace engine;

namespace {

using TilemapLayer = TilemapTest;

TEST_F(TilemapLayer, InstantiatedLayerReadsCellsAndCentresUnderItsParent) {
    auto* map = Resources::Load<TilemapAsset>("Maps/Embedded");
    ASSERT_NE(map, nullptr);
    GameObject* manager = GameObject::Create("MapManager");
    // With the parent at x = 10, a position taken as local would put the layer at world x = 10 and
    // fail the check for the world origin below.
    manager->transform()->SetPosition({10, 0, 0});

    GameObject* layer = Instantiate(map, Vector3{0, 0, 0}, Quaternion::Identity(), manager);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), manager);
    EXPECT_EQ(layer->name(), "Embedded");
    EXPECT_EQ(layer->transform()->position(), (Vector3{0, 0, 0}));  // the world origin, not the parent's

    auto* tilemap = layer->GetComponent<Tilemap>();
    ASSERT_NE(tilemap, nullptr);
    ASSERT_NE(tilemap->layoutGrid(), nullptr);
    EXPECT_EQ(HighAt(*tilemap, Vector3Int{1, 2, 0}), 2);
    EXPECT_EQ(tilemap->GetTile<TestHighTile>({0, 2, 0}), nullptr);  // a plain tile there
    EXPECT_NE(tilemap->GetTile({0, 2, 0}), nullptr);
    EXPECT_EQ(tilemap->GetTile({0, 2, 1}), nullptr);  // layers are flat
    EXPECT_EQ(tilemap->GetTileFlags({2, 1, 0}), kTileFlipX);
    // Filled cells are counted, not distinct tiles: the tile with id 0 fills both (0, 2) and (2,
    // 1) and counts twice.
    EXPECT_EQ(tilemap->tileCount(), 6);

    EXPECT_EQ(tilemap->GetLayoutCellCenter(), (Vector3{0.5f, 0.5f, 0}));
    EXPECT_EQ(tilemap->GetCellCenterWorld({3, 5, 0}), (Vector3{3.5f, 5.5f, 0}));
    // A cell owns its lower edges but not its upper ones: 3.99 still falls in column 3, while
    // exactly 5.0 already belongs to row 5.
    EXPECT_EQ(tilemap->WorldToCell({3.99f, 5.0f, 0}), (Vector3Int{3, 5, 0}));

    auto* renderer = layer->GetComponent<TilemapRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Both values start as the map's properties "sortingLayer" and "sortingOrder"; instantiating
    // the map has to carry them over to the renderer.
    EXPECT_EQ(renderer->sortingLayerName(), "Floor");
    EXPECT_EQ(renderer->sortingOrder(), 3);
    std::vector<Renderer*> drawn = DrawList::Collect();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], renderer);

    // Moving the layer moves its cells.
    layer->transform()->SetPosition({2, 1, 0});
    EXPECT_EQ(tilemap->GetCellCenterWorld({0, 0, 0}), (Vector3{2.5f, 1.5f, 0}));
    // In the moved layer's space the point is (0.2, -0.1), and flooring the negative part gives
    // row -1.
    EXPECT_EQ(tilemap->WorldToCell({2.2f, 0.9f, 0}), (Vector3Int{0, -1, 0}));

    Log::Capture log;
    // The cast picks the tilemap overload, since a bare nullptr would fit the overloads for other
    // pointer types as well.
    EXPECT_EQ(Instantiate(static_cast<const TilemapAsset*>(nullptr), manager), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(TilemapLayer, CompressBoundsShrinksTheMapAreaToTheUsedCells) {
    auto* map = Resources::Load<TilemapAsset>("Maps/Partial");  // base64 data, tiles at (2,4) (5,8) (9,12)
    ASSERT_NE(map, nullptr);
    GameObject* layer = Instantiate(map);
    auto* tilemap = layer->GetComponent<Tilemap>();

    // Before compressing, the bounds are the whole 12 x 14 map area, empty margins included.
    EXPECT_EQ(tilemap->cellBounds(), (BoundsInt{{0, 0, 0}, {12, 14, 1}}));
    tilemap->CompressBounds();
    EXPECT_EQ(tilemap->origin(), (Vector3Int{2, 4, 0}));
    // The size counts both end cells: 9 - 2 + 1 = 8 columns and 12 - 4 + 1 = 9 rows.
    EXPECT_EQ(tilemap->size(), (Vector3Int{8, 9, 1}));
    // The maximum is exclusive, one past the last used cell: 2 + 8 = 10 and 4 + 9 = 13.
    EXPECT_EQ(tilemap->cellBounds().max(), (Vector3Int{10, 13, 1}));
    for (Vector3Int c : {Vector3Int{2, 4, 0}, Vector3Int{5, 8, 0}, Vector3Int{9, 12, 0}})
        EXPECT_TRUE(tilemap->HasTile(c)) << c.x << "," << c.y;
    // The checks in the loop above let the test go on after a failure, so this one stops it before
    // a null tile is dereferenced.
    ASSERT_TRUE(tilemap->HasTile({2, 4, 0}) && tilemap->HasTile({9, 12, 0}));
    EXPECT_EQ(tilemap->GetTile({2, 4, 0})->id(), 0);
    EXPECT_EQ(tilemap->GetTile({9, 12, 0})->id(), 2);
    // The first three cells lie just past the left, right and top edges of the compressed bounds;
    // (3, 4) is inside them but holds no tile.
    for (Vector3Int c :
         {Vector3Int{1, 4, 0}, Vector3Int{10, 12, 0}, Vector3Int{5, 13, 0}, Vector3Int{3, 4, 0}})
        EXPECT_FALSE(tilemap->HasTile(c)) << c.x << "," << c.y;
}

TEST_F(TilemapLayer, SetTileGrowsAndClearsAndCompressingNothingLeavesNoBounds) {
    auto* map = Resources::Load<TilemapAsset>("Maps/Embedded");
    ASSERT_NE(map, nullptr);
    TileBase* tile = map->GetTile(0, 2);
    GameObject* obj = GameObject::Create("Layer");
    auto* tilemap = obj->AddComponent<Tilemap>();
    EXPECT_TRUE(tilemap->cellBounds().empty());
    EXPECT_EQ(tilemap->GetTile(0, 0), nullptr);

    tilemap->SetTile({-2, 3, 0}, tile);
    tilemap->SetTile({1, -1, 0}, tile, kTileFlipY);
    // The bounds grow to enclose both tiles: x from -2 to 1 is 4 columns, y from -1 to 3 is 5
    // rows.
    EXPECT_EQ(tilemap->cellBounds(), (BoundsInt{{-2, -1, 0}, {4, 5, 1}}));
    EXPECT_EQ(tilemap->GetTile(-2, 3), tile);
    EXPECT_EQ(tilemap->GetTileFlags({1, -1, 0}), kTileFlipY);
    EXPECT_EQ(tilemap->GetTile(0, 0), nullptr);
    // Extreme coordinates must fail the bounds test without overflowing: INT32_MAX less the
    // origin's y of -1 does not fit in an int.
    EXPECT_EQ(tilemap->GetTile(INT32_MIN, INT32_MAX), nullptr);
    EXPECT_EQ(tilemap->tileCount(), 2);

    tilemap->SetTile({-2, 3, 0}, nullptr);
    tilemap->SetTile({50, 50, 0}, nullptr);  // clearing outside changes nothing
    EXPECT_EQ(tilemap->tileCount(), 1);
    // Clearing a tile lowers the count but leaves the bounds as they were; they shrink when
    // CompressBounds is called.
    EXPECT_EQ(tilemap->cellBounds().size, (Vector3Int{4, 5, 1}));
    tilemap->CompressBounds();
    EXPECT_EQ(tilemap->cellBounds(), (BoundsInt{{1, -1, 0}, {1, 1, 1}}));
    tilemap->SetTile({1, -1, 0}, nullptr);
    tilemap->CompressBounds();
    EXPECT_TRUE(tilemap->cellBounds().empty());
    EXPECT_EQ(tilemap->tileCount(), 0);
}

TEST(GridCells, CornersCentresAndCellsOfPoints) {
    struct Case {
        Vector3 cellSize;
        Vector3 point;
        Vector3Int cell;
        Vector3 centre;
    };
    // In the last row 5 / 2 = 2.5 and 1.2 / 0.5 = 2.4 both floor to 2, and the centre is (2.5 * 2,
    // 2.5 * 0.5) = (5, 1.25). The first row puts a point lying exactly on a corner into the cell
    // that starts there.
    const Case cases[] = {
        {{1, 1, 0}, {3, 5, 0}, {3, 5, 0}, {3.5f, 5.5f, 0}},
        {{1, 1, 0}, {3.5f, 5.5f, 0}, {3, 5, 0}, {3.5f, 5.5f, 0}},
        {{1, 1, 0}, {-0.25f, 0.75f, 0}, {-1, 0, 0}, {-0.5f, 0.5f, 0}},  // floor, not truncation
        {{2, 0.5f, 0}, {5, 1.2f, 0}, {2, 2, 0}, {5, 1.25f, 0}},
    };
    auto obj = GameObject::CreateDetached("Grid");
    auto* grid = obj->AddComponent<Grid>();
    EXPECT_EQ(grid->cellSize(), (Vector3{1, 1, 0}));
    EXPECT_EQ(grid->GetLayoutCellCenter(), (Vector3{0.5f, 0.5f, 0}));
    for (const Case& c : cases) {
        // One grid serves all the rows, so its conversions have to follow each new cell size.
        grid->SetCellSize(c.cellSize);
        EXPECT_EQ(grid->WorldToCell(c.point), c.cell) << c.point.x << "," << c.point.y;
        EXPECT_EQ(grid->GetCellCenterWorld(c.cell), c.centre) << c.point.x << "," << c.point.y;
        // The corner lies half a cell before the centre: for the 2 x 0.5 cells, (5, 1.25) - (1,
        // 0.25) = (4, 1).
        EXPECT_EQ(grid->CellToWorld(c.cell), c.centre - grid->GetLayoutCellCenter());
    }
}

TEST_F(TilemapLayer, RendererListsTilesTopRowFirstAndCullsToTheView) {
    auto* map = Resources::Load<TilemapAsset>("Maps/External");
    ASSERT_NE(map, nullptr);
    GameObject* layer = Instantiate(map, Vector3{1, 0, 0}, Quaternion::Identity());
    auto* renderer = layer->GetComponent<TilemapRenderer>();
    ASSERT_NE(renderer, nullptr);

    std::vector<TileDraw> all;
    renderer->CollectAll(all);
    ASSERT_EQ(all.size(), 4u);
    // Rows run from high y to low and x rises within a row, so the tall box at (1, 0) is listed
    // after the tile it overlaps at (1, 1).
    const Vector3Int order[] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(all[i].cell, order[i]) << i;
    // The layer stands at x = 1, which puts cell (0, 1) at world (1, 1).
    EXPECT_EQ(all[0].rect, (Rect{1, 1, 1, 1}));
    EXPECT_EQ(all[2].rect, (Rect{2, 0, 1, 1.5f}));  // the tall box reaches into the row above
    ASSERT_NE(map->GetTile(1, 0), nullptr);
    EXPECT_EQ(all[2].sprite, map->GetTile(1, 0)->sprite());
    // The 3 x 2 map is shifted by the layer's x; the tall box ends at y = 1.5 and so does not
    // raise the top edge.
    EXPECT_EQ(renderer->worldBounds(), (Rect{1, 0, 3, 2}));

    // A view over the upper half of cell (1, 1) only: the box below still overlaps it.
    std::vector<TileDraw> seen;
    renderer->CollectVisible({2.1f, 1.6f, 0.2f, 0.2f}, seen);
    // The view begins at y = 1.6, above the box's top at 1.5, which leaves just the tile of cell
    // (1, 1).
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cell, (Vector3Int{1, 1, 0}));
    // From y = 1.2 to 1.4 the view touches no cell of row 0, yet the box from that row reaches
    // into it, so culling has to go by tile rectangles and not by the cells under the view.
    renderer->CollectVisible({2.1f, 1.2f, 0.2f, 0.2f}, seen);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].cell, (Vector3Int{1, 0, 0}));
    // The same vector is passed each time, so CollectVisible has to replace its contents;
    // appending would leave the two earlier tiles in it.
    renderer->CollectVisible({-5, -5, 1, 1}, seen);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TilemapLayer, RendererTintsByTheLayerAndKeepsFlips) {
    auto* map = Resources::Load<TilemapAsset>("Maps/Embedded");
    ASSERT_NE(map, nullptr);
    auto* renderer = Instantiate(map)->GetComponent<TilemapRenderer>();
    std::vector<TileDraw> all;
    renderer->CollectAll(all);
    ASSERT_EQ(all.size(), 6u);
    for (const TileDraw& d : all) EXPECT_FLOAT_EQ(d.color.a, 0.5f);
    auto flipped = std::find_if(all.begin(), all.end(), [](const TileDraw& d) {
        return d.cell == Vector3Int{2, 1, 0};
    });
    ASSERT_NE(flipped, all.end());
    EXPECT_EQ(flipped->flags, kTileFlipX);
}

TEST_F(TilemapLayer, PrefabTilemapTakesItsMapAndTheParentGrid) {
    // The capture opens before the load, so the message below can quote a load error and the later
    // check for no errors covers everything up to it.
    Log::Capture log;
    auto* prefab = Resources::Load<Prefab>("Prefabs/Stage");
    ASSERT_NE(prefab, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    GameObject* stage = Instantiate(prefab);
    ASSERT_NE(stage, nullptr);
    auto* tilemap = stage->Find("Floor")->GetComponent<Tilemap>();
    ASSERT_NE(tilemap, nullptr);
    // Loading the path again gives the same asset object, so equal pointers show that the prefab's
    // tilemap refers to the shared map.
    EXPECT_EQ(tilemap->map(), Resources::Load<TilemapAsset>("Maps/Embedded"));
    EXPECT_EQ(HighAt(*tilemap, Vector3Int{1, 2, 0}), 2);
    EXPECT_EQ(tilemap->color(), Color::white());  // the authored colour replaces the layer's opacity
    EXPECT_EQ(tilemap->layoutGrid(), stage->GetComponent<Grid>());
    // The parent's grid has 2-unit cells: (1 + 0.5) * 2 = 3 on both axes.
    EXPECT_EQ(tilemap->GetCellCenterWorld({1, 1, 0}), (Vector3{3, 3, 0}));
    auto* renderer = stage->Find("Floor")->GetComponent<TilemapRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "Floor");
    // The map itself asks for order 3, so -5 shows that the prefab's own value wins.
    EXPECT_EQ(renderer->sortingOrder(), -5);
    std::vector<TileDraw> all;
    renderer->CollectAll(all);
    ASSERT_FALSE(all.empty());
    // Cell size spaces the tiles without stretching them: the rectangle starts at 3 * 2 = 6 but
    // stays one unit wide. It comes last as the rightmost tile of the bottom row.
    EXPECT_EQ(all.back().rect, (Rect{6, 0, 1, 1}));  // cell (3, 0) on a grid of 2-unit cells
    EXPECT_TRUE(log.errors().empty());

    EXPECT_EQ(Resources::Load<Prefab>("Prefabs/MissingMap"), nullptr);
    ASSERT_FALSE(log.errors().empty());
    // The place in the message is a path into the prefab's JSON with indices from 0: the "map"
    // field of the second component.
    EXPECT_NE(log.errors().back().find("/components/1/map"), std::string::npos) << log.errors().back();
}

}  // namespace
