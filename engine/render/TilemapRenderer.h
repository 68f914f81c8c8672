#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Color.h"
#include "engine/render/GridCoords.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;
class Tilemap;

// One tile to draw: the sprite stretched over rect (world units; the sprite's pivot sits on the
// cell's bottom-left corner), tinted by the tile's and the layer's colours, with its TileFlip bits.
struct TileDraw {
    Vector3Int cell;
    Rect rect;
    const Sprite* sprite = nullptr;
    Color color;
    uint8_t flags = 0;
};

// Draws the Tilemap on its object, as one entry of the draw list (sorting layer and order as every
// renderer). Within the layer, rows go from the top down and cells left to right, so a lower row,
// nearer the viewer, covers the one above it. The layer is taken as unrotated: rects follow the
// transform's position and scale.
class TilemapRenderer : public Renderer {
public:
    TilemapRenderer() = default;

    Tilemap* tilemap() const;

    // The tiles whose rects overlap view (world units), in drawing order. out is cleared and
    // reused, so a caller that keeps it allocates nothing once it has grown.
    void CollectVisible(const Rect& view, std::vector<TileDraw>& out) const;
    // Every tile with a sprite, in drawing order.
    void CollectAll(std::vector<TileDraw>& out) const;

    bool hasContent() const override;
    Rect worldBounds() const override;

    static void Describe(TypeBuilder<TilemapRenderer>& t);

private:
    void Collect(const Tilemap& map, const Rect* view, std::vector<TileDraw>& out) const;
    Rect LocalRectToWorld(const Rect& local) const;

    mutable uint32_t boundsRevision_ = UINT32_MAX;
    mutable const Tilemap* boundsOf_ = nullptr;
    mutable Rect localBounds_{};
};

}  // namespace engine
