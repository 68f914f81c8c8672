#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/GridCoords.h"
#include "engine/render/Tilemap.h"
#include "game/foundation/MonoSingleton.h"

// The stage's ground: floor layers and raised layers built from the stage info's map pieces, and
// the three questions every stage piece asks of it (tile centre, height level, limits).
class MapManager : public MonoSingleton<MapManager, SingletonScope::Scene> {
public:
    std::vector<engine::Ref<engine::Tilemap>> floorMap;
    std::vector<engine::Ref<engine::Tilemap>> highMap;
    engine::Vector2 limitLeftDown;
    engine::Vector2 limitRightUp;
    // Cell coordinates: [0] the lowest corner, [1] one past the highest used cell.
    std::array<engine::Vector3, 2> mapRect{};

    // Builds the layers, copies the limits and measures the floor.
    void Init() override;
    // Builds both kinds of layer again; limits and mapRect stay as they are.
    void LoadStage();
    void CallFloorMap();
    void CallHighTile();

    engine::Vector2 GetTileCenter(engine::Vector2 p) const;
    engine::Vector2 GetTileCenter(engine::Vector3Int cell) const;
    // Level of the first raised layer holding a raised tile at p; 0 when none does.
    int TileInt(engine::Vector2 p) const;
    // Strict: a point exactly on a limit is inside.
    bool IsOverLimit(engine::Vector2 p) const;
    // Bounding cells of the layers' used cells, always including the origin. Shrinks each layer's
    // bounds to its used cells.
    static std::array<engine::Vector3, 2> SetMapRect(const std::vector<engine::Ref<engine::Tilemap>>& layers);
    engine::Vector3 GetMapSize() const;

    static void Describe(engine::TypeBuilder<MapManager>& t);

private:
    // From a tile's corner to its centre, as floor layer 0's grid lays it out.
    engine::Vector2 CellCenter() const;
    void BuildLayers(const std::vector<int>& numbers, const std::string& path,
                     std::vector<engine::Ref<engine::Tilemap>>& out);
};
