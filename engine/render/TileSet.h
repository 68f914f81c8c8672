#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

class Texture;

// The tiles of one Tiled tileset as a map uses them: either cut from one image by the tile
// rectangles (left to right, top to bottom, with margin and spacing) or one image per tile (an
// image collection). Each tile is made by the kind its class names and owns nothing but its values;
// the tileset owns the tiles and their sprites. Sprites have their pivot at the bottom left and
// pixelsPerUnit = the map's tile width, so a tile of the map's size covers one cell.
class TileSet {
public:
    int firstGid() const { return firstGid_; }
    void SetFirstGid(int gid) { firstGid_ = gid; }
    const std::string& name() const { return name_; }
    // The tile of a local id; null for an id no tile has (an image collection may skip ids).
    TileBase* GetTile(int localId) const;

    // Reads a tileset object: a whole "*.tsj" file, or one embedded in a map. Image paths are
    // relative to folder (a resource folder); owner (the map's resource path) names the tiles.
    // Null after ctx.Error(...).
    static std::unique_ptr<TileSet> Read(const Json& j, ReadContext& ctx, const std::string& folder,
                                         float pixelsPerUnit, const std::string& owner);

    // folder + "/" + relative with "." and ".." taken out; false when the result would leave the
    // resources folder (or relative is absolute).
    static bool ResolvePath(std::string_view folder, std::string_view relative, std::string& out);

private:
    int firstGid_ = 1;
    std::string name_;
    // By id, ascending. Not indexed by id: a collection's ids may be sparse and large.
    std::vector<std::unique_ptr<TileBase>> tiles_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine
