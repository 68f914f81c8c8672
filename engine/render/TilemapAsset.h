#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/TileProperties.h"
#include "engine/render/TileSet.h"
#include "engine/resources/Asset.h"

namespace engine {

class GameObject;
class TileBase;

// One tile-map layer, from a Tiled JSON map "<path>.tmj" (Resources::Load<TilemapAsset>(path)).
//
// Read: orthogonal, finite maps; the first tile layer (searched depth-first through group layers;
// when the map holds more, an info line says which one is used); layer data as a plain list of
// global tile ids or base64 without compression; tilesets embedded or external "*.tsj" files,
// whose "source" is relative to the map and must stay inside the resources folder. The top bits
// of each id are the editor's flips, kept per cell as TileFlip bits.
//
// Cells: the editor counts rows from the top; here y points up and the map lies at the origin,
// so the id at column c, row r of a map h rows high fills cell (c, h - 1 - r), which covers
// [c, c+1) x [h-1-r, h-r) in world units. One map tile is one world unit: sprites are made with
// pixelsPerUnit = the map's tile width.
//
// The layer's opacity and tint colour make its colour; its "visible" flag enables the renderer;
// custom properties "sortingLayer" (text) and "sortingOrder" (int) on the layer, or on the map,
// place the renderer in the draw order. A broken file logs one line naming the file and the JSON
// path of the fault, and the load yields null.
class TilemapAsset : public Asset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }
    const std::string& layerName() const { return layerName_; }
    // Row by row from y = 0 (the map's bottom row), width() cells each.
    const std::vector<TileBase*>& cells() const { return cells_; }
    const std::vector<uint8_t>& flags() const { return flags_; }
    TileBase* GetTile(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? cells_[static_cast<size_t>(y * width_ + x)]
                                                             : nullptr;
    }
    Color color() const { return color_; }
    bool visible() const { return visible_; }
    // The map's custom properties with the layer's on top.
    const TileProperties& properties() const { return properties_; }
    const std::vector<std::unique_ptr<TileSet>>& tileSets() const { return tileSets_; }

    // Reads a map text. file names the map in error lines (relative to the resources folder);
    // folder is the map's resource folder, owner its resource path. Null after setting error.
    static std::unique_ptr<TilemapAsset> Parse(const std::string& text, const std::string& file,
                                               const std::string& folder, const std::string& owner,
                                               std::string& error);

private:
    int width_ = 0, height_ = 0, tileWidth_ = 0, tileHeight_ = 0;
    std::string layerName_;
    std::vector<TileBase*> cells_;
    std::vector<uint8_t> flags_;
    Color color_ = Color::white();
    bool visible_ = true;
    TileProperties properties_;
    std::vector<std::unique_ptr<TileSet>> tileSets_;  // by first gid
};

// A new object for the layer, named after it, with a unit Grid, a Tilemap holding the layer's cells
// and a TilemapRenderer, under parent (or at the root of the scene that takes new objects), placed
// at a world position and rotation as prefab instances are. Null (after an error line) for a null
// layer or a destroyed parent.
GameObject* Instantiate(const TilemapAsset* layer, Vector3 position, Quaternion rotation,
                        GameObject* parent = nullptr);
GameObject* Instantiate(const TilemapAsset* layer, GameObject* parent = nullptr);

}  // namespace engine
