/*
 * Stores one layer's cells as two parallel row-major arrays, tiles and flip bits, that share one
 * bounding box, and converts between cells and world space through the nearest Grid. SetTile grows
 * the box through Resize, and CompressBounds shrinks it the same way. SetMap replaces everything
 * with copies of an asset's arrays. The tile pointers are borrowed, so whatever owns the tiles
 * must outlive their use here. Changes to cells or bounds raise revision_, which lets a reader
 * notice them by comparing numbers.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/render/TilemapAsset.h"
#include "engine/resources/Resources.h"

namespace engine {

REGISTER_COMPONENT(Tilemap, "Tilemap")

uint8_t Tilemap::GetTileFlags(Vector3Int cell) const {
    // GetTile also checks the bounds and z, so the index below is valid whenever a tile comes
    // back.
    if (!GetTile(cell)) return 0;
    return flags_[static_cast<size_t>((cell.y - origin_.y) * size_.x + (cell.x - origin_.x))];
}

// Moves the overlap of the old and new boxes into fresh arrays; cells outside the new box are
// dropped without adjusting used_, so callers must pass a box that holds every used cell.
void Tilemap::Resize(Vector3Int origin, Vector3Int size) {
    std::vector<TileBase*> tiles(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), nullptr);
    std::vector<uint8_t> flags(tiles.size(), 0);
    // Copy the cells both boxes share.
    int x0 = std::max(origin.x, origin_.x), x1 = std::min(origin.x + size.x, origin_.x + size_.x);
    int y0 = std::max(origin.y, origin_.y), y1 = std::min(origin.y + size.y, origin_.y + size_.y);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The same cell has a different index in each box: cell (1, 2) is 2 * 3 + 2 = 8 with
            // origin (-1, 0) and width 3, but 2 * 4 + 1 = 9 with origin (0, 0) and width 4.
            size_t from = static_cast<size_t>((y - origin_.y) * size_.x + (x - origin_.x));
            size_t to = static_cast<size_t>((y - origin.y) * size.x + (x - origin.x));
            tiles[to] = tiles_[from];
            flags[to] = flags_[from];
        }
    tiles_ = std::move(tiles);
    flags_ = std::move(flags);
    origin_ = origin;
    size_ = size;
    ++revision_;
}

// Needs a non-null tile. The extent only grows until ClearAllTiles, so it stays an upper bound
// after a large tile is replaced or removed.
void Tilemap::NoteTile(const TileBase* tile) {
    if (const Sprite* s = tile->sprite()) maxExtent_ = std::max({maxExtent_, s->size().x, s->size().y});
}

void Tilemap::SetTile(Vector3Int cell, TileBase* tile, uint8_t flags) {
    if (!tile) {
        if (!GetTile(cell)) return;
    } else if (!cellBounds().Contains(cell)) {
        // An empty box has no position worth keeping; joining it with the new cell would stretch
        // the bounds to the origin. The first tile also settles the layer's z.
        if (size_.x <= 0 || size_.y <= 0 || size_.z <= 0) {
            Resize({cell.x, cell.y, cell.z}, {1, 1, 1});
        } else {
            if (cell.z != origin_.z) return;  // layers are flat
            // Smallest box around the old one and the cell: origin (0, 0) and size 4 x 4 with a
            // tile at (-2, 5) gives origin (-2, 0) and size 6 x 6.
            int x0 = std::min(cell.x, origin_.x), y0 = std::min(cell.y, origin_.y);
            int x1 = std::max(cell.x + 1, origin_.x + size_.x),
                y1 = std::max(cell.y + 1, origin_.y + size_.y);
            Resize({x0, y0, origin_.z}, {x1 - x0, y1 - y0, 1});
        }
    }
    // Computed after any Resize, since that changes both origin_ and the row width.
    size_t i = static_cast<size_t>((cell.y - origin_.y) * size_.x + (cell.x - origin_.x));
    if (tiles_[i] && !tile) --used_;
    if (!tiles_[i] && tile) ++used_;
    tiles_[i] = tile;
    flags_[i] = tile ? flags : 0;
    if (tile) NoteTile(tile);
    ++revision_;
}

void Tilemap::ClearAllTiles() {
    tiles_.clear();
    flags_.clear();
    origin_ = {};
    size_ = {};
    used_ = 0;
    maxExtent_ = 0;
    ++revision_;
}

// Clearing first resets used_ and maxExtent_, which the loop below builds up again. A null map
// leaves the colour as it was.
void Tilemap::SetMap(const TilemapAsset* map) {
    ClearAllTiles();
    map_ = map;
    if (!map) return;
    origin_ = {0, 0, 0};
    size_ = {map->width(), map->height(), 1};
    tiles_ = map->cells();
    flags_ = map->flags();
    for (const TileBase* t : tiles_)
        if (t) {
            ++used_;
            NoteTile(t);
        }
    color_ = map->color();
}

void Tilemap::CompressBounds() {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (int y = 0; y < size_.y; ++y)
        for (int x = 0; x < size_.x; ++x)
            if (tiles_[static_cast<size_t>(y * size_.x + x)]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // The sentinels are still crossed only when no tile was found.
    if (x0 > x1) {
        ClearAllTiles();
        return;
    }
    // x0 and y0 are offsets inside the old box, so the origin is added back: used columns 2 to 5
    // with origin_.x = -1 give a new origin x of 1 and width 4.
    Resize({origin_.x + x0, origin_.y + y0, origin_.z}, {x1 - x0 + 1, y1 - y0 + 1, 1});
}

Grid* Tilemap::layoutGrid() const {
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (Grid* grid = g->GetComponent<Grid>()) return grid;
    return nullptr;
}

Vector3 Tilemap::cellSize() const {
    const Grid* g = layoutGrid();
    return g ? g->cellSize() : Vector3{1, 1, 0};
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    return Grid::CellToLocal(cell, cellSize());
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return transform()->TransformPoint(CellToLocal(cell));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    return transform()->TransformPoint(GetCellCenterLocal(cell));
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return Grid::LocalToCell(transform()->InverseTransformPoint(world), cellSize());
}

void Tilemap::Describe(TypeBuilder<Tilemap>& t) {
    t.Custom("map", [](Tilemap& m, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            m.SetMap(nullptr);
            return true;
        }
        // Errors return before SetMap, so a bad path leaves the current cells in place.
        if (!j.is_string()) return ctx.Error("expected a tile map path");
        const std::string& path = j.get_ref<const std::string&>();
        const TilemapAsset* map = Resources::TryLoad<TilemapAsset>(path);
        if (!map) return ctx.Error("no tile map \"" + path + "\"");
        m.SetMap(map);  // takes the layer's colour; an authored "color" comes after and wins
        return true;
    });
    t.Field("color", &Tilemap::color_);
}

}  // namespace engine
