#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/GridCoords.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class Grid;
class TileBase;
class TilemapAsset;

// How a cell shows its tile's image, as the map editor flips it: mirrored left-right, top-bottom,
// and over the image's top-left to bottom-right diagonal (a quarter turn with a mirror). Applied
// diagonal first, then X, then Y, as the editor does; taken in image space, so they mean the same
// after the map's rows are turned y up.
enum TileFlip : uint8_t { kTileFlipX = 1, kTileFlipY = 2, kTileFlipDiagonal = 4 };

// Cells of one layer holding tiles, kept as a dense array over cellBounds so that reading a cell is
// one bounds check and one load. Cells are placed by the Grid on this object or the nearest parent
// (a unit grid when there is none). Layers are flat: every cell has z = cellBounds.position.z.
//
// Loaded from a map (SetMap, or the "map" field in prefabs), the bounds are the whole map area,
// origin (0, 0, 0) and size (width, height, 1), whether or not every cell is used; CompressBounds
// shrinks them to the used cells. SetTile outside the bounds grows them.
class Tilemap : public Component {
public:
    Tilemap() = default;

    TileBase* GetTile(int x, int y) const {
        int64_t dx = static_cast<int64_t>(x) - origin_.x, dy = static_cast<int64_t>(y) - origin_.y;
        if (static_cast<uint64_t>(dx) >= static_cast<uint64_t>(size_.x) ||
            static_cast<uint64_t>(dy) >= static_cast<uint64_t>(size_.y))
            return nullptr;
        return tiles_[static_cast<size_t>(dy * size_.x + dx)];
    }
    TileBase* GetTile(Vector3Int cell) const {
        return cell.z == origin_.z ? GetTile(cell.x, cell.y) : nullptr;
    }
    template <class T>
    T* GetTile(Vector3Int cell) const {
        return dynamic_cast<T*>(GetTile(cell));
    }
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    // TileFlip bits of the cell; 0 for an empty cell.
    uint8_t GetTileFlags(Vector3Int cell) const;

    // Null clears the cell. A tile outside the bounds grows them to take it in.
    void SetTile(Vector3Int cell, TileBase* tile, uint8_t flags = 0);
    void ClearAllTiles();
    // Takes the map's cells; null empties the layer.
    void SetMap(const TilemapAsset* map);
    const TilemapAsset* map() const { return map_; }

    BoundsInt cellBounds() const { return {origin_, size_}; }
    Vector3Int origin() const { return origin_; }
    Vector3Int size() const { return size_; }
    // Shrinks the bounds to the smallest box holding every used cell (all zero when none is).
    void CompressBounds();
    // Cells holding a tile.
    int tileCount() const { return used_; }

    // Multiplies every tile's colour.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // The grid on this object or the nearest parent; null when there is none.
    Grid* layoutGrid() const;
    Vector3 cellSize() const;
    Vector3 GetLayoutCellCenter() const { return cellSize() * 0.5f; }
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const { return CellToLocal(cell) + GetLayoutCellCenter(); }
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;

    // Largest width or height of any tile sprite placed (local units), for culling.
    float maxTileExtent() const { return maxExtent_; }
    // Goes up with every change of cells or bounds.
    uint32_t revision() const { return revision_; }

    static void Describe(TypeBuilder<Tilemap>& t);

private:
    void Resize(Vector3Int origin, Vector3Int size);
    void NoteTile(const TileBase* tile);

    Vector3Int origin_{};
    Vector3Int size_{};
    std::vector<TileBase*> tiles_;  // row by row from the lowest y
    std::vector<uint8_t> flags_;
    int used_ = 0;
    float maxExtent_ = 0;
    uint32_t revision_ = 0;
    Color color_ = Color::white();
    const TilemapAsset* map_ = nullptr;
};

}  // namespace engine
