#pragma once
#include "engine/render/Color.h"
#include "engine/render/TileProperties.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite;

// A tile kind that tile maps place in their cells: a sprite drawn with its pivot on the cell's
// bottom-left corner, a colour and the properties the map editor gave it. Game tile kinds derive
// from it, register with REGISTER_TILE (TileRegistry.h) under the tile class name the maps use,
// and read their own values in ReadProperties.
class TileBase : public Asset {
public:
    TileBase() = default;
    ~TileBase() override = default;
    TileBase(const TileBase&) = delete;
    TileBase& operator=(const TileBase&) = delete;

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const TileProperties& properties() const { return properties_; }
    TileProperties& properties() { return properties_; }
    // Id of the tile within its tileset, as the editor numbers it; -1 for tiles made in code.
    int id() const { return id_; }
    void SetId(int id) { id_ = id; }

    // Called once the sprite and properties are set. A kind reads its fields here, e.g.
    //   bool ReadProperties(ReadContext& ctx) override { return properties().Read("high", high, ctx); }
    // and returns false after ctx.Error(...) when a value is unusable; the map then fails to load.
    virtual bool ReadProperties(ReadContext&) { return true; }

private:
    Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    TileProperties properties_;
    int id_ = -1;
};

}  // namespace engine
