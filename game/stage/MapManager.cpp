/*
 * Turns the piece numbers in the stage info into tilemap layers under this object and answers
 * position queries from them. Init builds the floor and raised layers, then copies the limits and
 * measures the floor, so the stage info has to be loaded by then. Tile centres depend on floor
 * layer 0, levels on the raised layers, and the limit test on the copied corners alone. Empty
 * layer slots are allowed throughout and are skipped.
 */
#include "game/stage/MapManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/render/TilemapAsset.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/stage/HighTile.h"

REGISTER_COMPONENT(MapManager, "MapManager")

void MapManager::Describe(engine::TypeBuilder<MapManager>&) {}

void MapManager::Init() {
    MonoSingleton::Init();
    CallFloorMap();
    CallHighTile();
    // These are copies: a later change to the stage info reaches the limits only through another
    // Init.
    const StageInfo& info = GameData::Instance()->stageInfo;
    limitLeftDown = info.limitLeftDown;
    limitRightUp = info.limitRightUp;
    // Needs the floor layers built above. Raised layers do not count towards the size.
    mapRect = SetMapRect(floorMap);
}

void MapManager::LoadStage() {
    CallFloorMap();
    CallHighTile();
}

void MapManager::CallFloorMap() {
    BuildLayers(GameData::Instance()->stageInfo.floorMap, StaticData::Path_FloorMap, floorMap);
}

void MapManager::CallHighTile() {
    BuildLayers(GameData::Instance()->stageInfo.highMap, StaticData::Path_HighMap, highMap);
}

void MapManager::BuildLayers(const std::vector<int>& numbers, const std::string& path,
                             std::vector<engine::Ref<engine::Tilemap>>& out) {
    // One slot per number, so a layer keeps its index even when others are absent. Numbers 3, 0, 5
    // put pieces 3 and 5 in slots 0 and 2, and slot 1 stays empty because 0 means no piece.
    out.assign(numbers.size(), nullptr);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == 0) continue;
        // A missing piece is reported by the load and the instantiation; its slot stays empty.
        auto* layer = engine::Resources::Load<engine::TilemapAsset>(path + std::to_string(numbers[i]));
        engine::GameObject* obj = engine::Instantiate(layer, engine::Vector3{0, 0, 0},
                                                      engine::Quaternion::Identity(), gameObject());
        if (obj) out[i] = obj->GetComponent<engine::Tilemap>();
    }
}

// Falls back to the middle of a unit cell when floor layer 0 is absent, so centres can be computed
// without any floor.
engine::Vector2 MapManager::CellCenter() const {
    if (!floorMap.empty() && floorMap[0]) {
        engine::Vector3 c = floorMap[0]->GetLayoutCellCenter();
        return {c.x, c.y};
    }
    return {0.5f, 0.5f};
}

// With a cell centre of (0.5, 0.5), the point (3.8, 2.1) drops to cell (3, 2) and gives (3.5,
// 2.5).
engine::Vector2 MapManager::GetTileCenter(engine::Vector2 p) const {
    // Truncation, not floor: the maps lie in non-negative coordinates.
    engine::Vector2 cell{static_cast<float>(static_cast<int>(p.x)),
                         static_cast<float>(static_cast<int>(p.y))};
    return cell + CellCenter();
}

engine::Vector2 MapManager::GetTileCenter(engine::Vector3Int cell) const {
    return engine::Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)} + CellCenter();
}

// Expects a tile centre, as GetTileCenter returns it: (3.5, 2.5) less (0.5, 0.5) is cell (3, 2).
// The subtraction comes before the truncation, so an x of 3.2 would land in cell 2 instead.
int MapManager::TileInt(engine::Vector2 p) const {
    engine::Vector2 q = p - CellCenter();
    engine::Vector3Int cell{static_cast<int>(q.x), static_cast<int>(q.y), 0};
    for (const auto& layer : highMap) {
        const engine::Tilemap* map = layer.get();
        if (!map) continue;
        // Other tile kinds on a raised layer do not hide a raised tile on a later one.
        if (const auto* tile = map->GetTile<HighTile>(cell)) return tile->high;
    }
    return 0;
}

bool MapManager::IsOverLimit(engine::Vector2 p) const {
    return p.x < limitLeftDown.x || p.y < limitLeftDown.y || p.x > limitRightUp.x || p.y > limitRightUp.y;
}

std::array<engine::Vector3, 2> MapManager::SetMapRect(
    const std::vector<engine::Ref<engine::Tilemap>>& layers) {
    const size_t n = layers.size();
    // Lower corners fill the first half and upper corners the second. An absent layer leaves its
    // pair at zero, which changes nothing because the origin is included anyway.
    std::vector<engine::Vector3> points(2 * n);
    for (size_t i = 0; i < n; ++i) {
        engine::Tilemap* map = layers[i].get();
        if (!map) continue;
        // Has to precede reading cellBounds, or cells that are no longer used could still widen
        // the rectangle.
        map->CompressBounds();
        engine::BoundsInt b = map->cellBounds();
        points[i] = b.position.ToVector3();
        points[n + i] = b.max().ToVector3();
    }
    // Starting at 0 keeps the origin inside the rectangle.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // A single layer at (2, 1) with size 5 by 4 has its upper corner at (7, 5), so the result runs
    // from (0, 0) to (7, 5).
    for (const engine::Vector3& v : points) {
        if (v.x >= maxX) maxX = v.x;
        if (v.y >= maxY) maxY = v.y;
        if (v.x <= minX) minX = v.x;
        if (v.y <= minY) minY = v.y;
    }
    return {engine::Vector3{minX, minY, 0}, engine::Vector3{maxX, maxY, 0}};
}

// Counted in cells and including any gap between the origin and the floor. It is zero until Init
// has measured the floor.
engine::Vector3 MapManager::GetMapSize() const {
    return mapRect[1] - mapRect[0];
}
