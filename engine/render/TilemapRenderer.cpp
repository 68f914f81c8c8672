/*
 * Works out which tiles of the object's Tilemap are drawn, where they lie in the world, and how
 * much room they take together. Both public collectors end in Collect, which turns each cell into
 * a local rect, then a world rect, and fills the caller's list in drawing order. worldBounds keeps
 * the union of the sprite rects in local space and applies the transform on every call, so moving
 * the object costs no new scan of the cells.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"

namespace engine {

REGISTER_COMPONENT(TilemapRenderer, "TilemapRenderer")

namespace {

// The sprite's bounds are offsets from its pivot, so adding them to the cell's corner gives the
// rect: corner (2, 3) with bounds starting at (-0.5, 0) starts at (1.5, 3).
Rect TileLocalRect(Vector3 cellSize, Vector3Int cell, const Sprite& sprite) {
    Vector3 corner = Grid::CellToLocal(cell, cellSize);
    Rect b = sprite.bounds();
    return {corner.x + b.x, corner.y + b.y, b.width, b.height};
}

}  // namespace

Tilemap* TilemapRenderer::tilemap() const {
    return GetComponent<Tilemap>();
}

bool TilemapRenderer::hasContent() const {
    const Tilemap* m = tilemap();
    return m && m->tileCount() > 0;
}

// Under a negative scale the two corners change places, hence the min and abs. Local x from 1 to 3
// with scale -2 at the origin maps to -2 and -6, giving x = -6 and width 4.
Rect TilemapRenderer::LocalRectToWorld(const Rect& local) const {
    Vector3 a = transform()->TransformPoint({local.xMin(), local.yMin(), 0});
    Vector3 b = transform()->TransformPoint({local.xMax(), local.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect TilemapRenderer::worldBounds() const {
    const Tilemap* m = tilemap();
    if (!m || m->tileCount() == 0) return {};
    if (boundsOf_ != m || boundsRevision_ != m->revision()) {
        // Every sprite rect, once per change of the cells.
        BoundsInt b = m->cellBounds();
        Vector3 cs = m->cellSize();
        // Starting inside out lets the first rect set all four edges. If no tile has a sprite, x0
        // stays above x1 and the result below is an empty rect.
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int y = b.yMin(); y < b.yMax(); ++y)
            for (int x = b.xMin(); x < b.xMax(); ++x) {
                const TileBase* t = m->GetTile(x, y);
                if (!t || !t->sprite()) continue;
                Rect r = TileLocalRect(cs, {x, y, b.position.z}, *t->sprite());
                x0 = std::min(x0, r.xMin());
                y0 = std::min(y0, r.yMin());
                x1 = std::max(x1, r.xMax());
                y1 = std::max(y1, r.yMax());
            }
        localBounds_ = x0 <= x1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
        boundsOf_ = m;
        boundsRevision_ = m->revision();
    }
    return LocalRectToWorld(localBounds_);
}

void TilemapRenderer::Collect(const Tilemap& map, const Rect* view, std::vector<TileDraw>& out) const {
    out.clear();
    BoundsInt b = map.cellBounds();
    // The upper limits become inclusive here, to match the cell indices worked out from the view.
    int x0 = b.xMin(), x1 = b.xMax() - 1, y0 = b.yMin(), y1 = b.yMax() - 1;
    Vector3 cs = map.cellSize();
    // A cell size of zero or less can't be divided by, so the whole map is scanned and the overlap
    // test alone does the culling.
    if (view && cs.x > 0 && cs.y > 0) {
        // The cells whose sprites can reach the view: its cell range widened by the largest sprite.
        Vector3 a = transform()->InverseTransformPoint({view->xMin(), view->yMin(), 0});
        Vector3 c = transform()->InverseTransformPoint({view->xMax(), view->yMax(), 0});
        float m = map.maxTileExtent();
        auto cellOf = [](float v, float size) {
            // floor keeps negative positions right: -0.5 belongs to cell -1, where a plain cast
            // gives 0. The clamp comes before the cast because converting a float beyond int's
            // range is undefined.
            return static_cast<int>(std::clamp(std::floor(v / size), -2e9f, 2e9f));
        };
        // With a local view from 2.5 to 6, extent 1 and cell size 1, this keeps columns 1 to 7.
        x0 = std::max(x0, cellOf(std::min(a.x, c.x) - m, cs.x));
        x1 = std::min(x1, cellOf(std::max(a.x, c.x) + m, cs.x));
        y0 = std::max(y0, cellOf(std::min(a.y, c.y) - m, cs.y));
        y1 = std::min(y1, cellOf(std::max(a.y, c.y) + m, cs.y));
    }
    Color layer = map.color();
    for (int y = y1; y >= y0; --y)
        for (int x = x0; x <= x1; ++x) {
            const TileBase* t = map.GetTile(x, y);
            if (!t || !t->sprite()) continue;
            Vector3Int cell{x, y, b.position.z};
            Rect r = LocalRectToWorld(TileLocalRect(cs, cell, *t->sprite()));
            // The widened range also takes in cells whose own sprite falls short of the view; this
            // test drops them.
            if (view && !r.Overlaps(*view)) continue;
            out.push_back({cell, r, t->sprite(), t->color() * layer, map.GetTileFlags(cell)});
        }
}

void TilemapRenderer::CollectVisible(const Rect& view, std::vector<TileDraw>& out) const {
    // Cleared here as well, because without a Tilemap Collect never runs and old tiles would
    // remain in the list.
    out.clear();
    if (const Tilemap* m = tilemap()) Collect(*m, &view, out);
}

void TilemapRenderer::CollectAll(std::vector<TileDraw>& out) const {
    out.clear();
    if (const Tilemap* m = tilemap()) Collect(*m, nullptr, out);
}

void TilemapRenderer::Describe(TypeBuilder<TilemapRenderer>& t) {
    t.Inherits<Renderer>();
}

}  // namespace engine
