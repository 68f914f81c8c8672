/*
 * Builds a tileset from its JSON: checks the numbers, gathers the per-tile entries by id, cuts a
 * sprite for each tile and then creates the tile objects. Sprites come either from a grid on one
 * shared image or from one image per listed tile, and both ways meet in the same list of id and
 * sprite. That list is in ascending id order, which the binary search in GetTile relies on. The
 * set owns sprites and tiles, so a failure at any step drops the partial set and yields null, with
 * the error reported through the context.
 */
#include "engine/render/TileSet.h"

#include <algorithm>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TileRegistry.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// What a "tiles" entry says about one tile.
struct TileEntry {
    // Errors name the place in the list, which can differ from the tile's id.
    size_t index = 0;  // in the "tiles" list, for error paths
    // Stays empty for a tile without a class, which selects the plain tile kind.
    std::string kind;
    // The key the class was read from, so an unknown class is reported at that key.
    const char* kindKey = "type";
    // The pointers here refer into the parsed JSON, own nothing and are null when the key is
    // absent. They hold only while that JSON lives, which covers the whole of Read.
    const Json* properties = nullptr;
    const Json* image = nullptr;
    const Json* json = nullptr;
};

bool ReadInt(const Json& j, const char* key, int& out, int min, ReadContext& ctx, bool required) {
    // An optional key that is absent succeeds and leaves out at the caller's default; a required
    // one is an error.
    if (!j.contains(key)) return !required || ctx.Error("missing \"" + std::string(key) + "\"");
    ReadContext::Scope s(ctx, key);
    const Json& v = j[key];
    // Compared as long long, so a number too large for int is refused before the conversion. The
    // cap also keeps the sum of two such values inside int, as in tile width plus spacing: at most
    // 2,000,000,000.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 1'000'000'000)
        return ctx.Error(min > 0 ? "expected a positive whole number" : "expected a whole number");
    out = v.get<int>();
    return true;
}

// A texture for an image path relative to folder; the path must name a PNG inside the resources.
Texture* LoadImage(const Json& j, const std::string& folder, ReadContext& ctx) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
        ctx.Error("expected an image file name");
        return nullptr;
    }
    const std::string& rel = j.get_ref<const std::string&>();
    std::string path;
    if (!TileSet::ResolvePath(folder, rel, path)) {
        ctx.Error("image \"" + rel + "\" lies outside the resources folder");
        return nullptr;
    }
    if (!path.ends_with(".png")) {
        ctx.Error("image \"" + rel + "\" is not a PNG");
        return nullptr;
    }
    // The texture loader adds the extension itself, so the resource path goes without it.
    path.resize(path.size() - 4);
    Texture* t = Resources::TryLoad<Texture>(path);
    if (!t) ctx.Error("no image \"" + rel + "\"");
    return t;
}

// Local ids a map can name: global ids keep 28 bits for the id.
constexpr long long kMaxLocalId = 0x0FFFFFFF;

// How many tiles of size tile fit along one side of an image, after margin and between spacings.
long long TilesAlong(long long image, long long margin, long long tile, long long spacing) {
    // The first tile needs no spacing, each further one needs tile + spacing. With image 100,
    // margin 2, tile 16 and spacing 1 this is 1 + 82 / 17 = 5; a sixth tile would end at 103. No
    // margin is demanded at the far side. Checking for zero first keeps a negative remainder out
    // of the division.
    return image < margin + tile ? 0 : 1 + (image - margin - tile) / (tile + spacing);
}

bool Fits(const Texture& t, const Rect& r) {
    return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.xMax() <= static_cast<float>(t.width()) &&
           r.yMax() <= static_cast<float>(t.height());
}

}  // namespace

TileBase* TileSet::GetTile(int localId) const {
    // Needs tiles_ sorted by id. Ids may have gaps in an image collection, so the hit is compared
    // again, and a gap or an id past the end gives null.
    auto it = std::lower_bound(tiles_.begin(), tiles_.end(), localId,
                               [](const std::unique_ptr<TileBase>& t, int id) { return t->id() < id; });
    return it != tiles_.end() && (*it)->id() == localId ? it->get() : nullptr;
}

bool TileSet::ResolvePath(std::string_view folder, std::string_view relative, std::string& out) {
    // Rooted paths and those with a colon, such as a drive letter, are refused, because the result
    // must stay relative to the resource root.
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\' ||
        relative.find(':') != std::string_view::npos)
        return false;
    std::vector<std::string_view> parts;
    // Folder and relative path go onto one stack of parts. A ".." may therefore climb out of the
    // folder but not above the root: "maps/sets" with "../img/a.png" gives "maps/img/a.png", while
    // "../../../a.png" fails on its third step.
    auto push = [&parts](std::string_view text) {
        size_t from = 0;
        while (from <= text.size()) {
            size_t to = text.find_first_of("/\\", from);
            if (to == std::string_view::npos) to = text.size();
            std::string_view part = text.substr(from, to - from);
            if (part == "..") {
                if (parts.empty()) return false;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            from = to + 1;
        }
        return true;
    };
    if (!push(folder) || !push(relative) || parts.empty()) return false;
    // out is touched only once the path has been accepted; both kinds of slash come out as '/'.
    out.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return true;
}

std::unique_ptr<TileSet> TileSet::Read(const Json& j, ReadContext& ctx, const std::string& folder,
                                       float pixelsPerUnit, const std::string& owner) {
    if (!j.is_object()) {
        ctx.Error("expected a tileset object");
        return nullptr;
    }
    auto set = std::make_unique<TileSet>();
    if (j.contains("name") && j["name"].is_string()) set->name_ = j["name"].get<std::string>();
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0, margin = 0, spacing = 0;
    // The four numbers after the tile size keep their zero defaults or limits here; "columns" is
    // optional because only a tileset with a single image needs it.
    if (!ReadInt(j, "tilewidth", tileWidth, 1, ctx, true) ||
        !ReadInt(j, "tileheight", tileHeight, 1, ctx, true) ||
        !ReadInt(j, "tilecount", tileCount, 0, ctx, true) || !ReadInt(j, "columns", columns, 0, ctx, false) ||
        !ReadInt(j, "margin", margin, 0, ctx, false) || !ReadInt(j, "spacing", spacing, 0, ctx, false))
        return nullptr;

    // Entries of "tiles" by id.
    std::map<int, TileEntry> entries;
    if (j.contains("tiles")) {
        ReadContext::Scope st(ctx, "tiles");
        const Json& tiles = j["tiles"];
        if (!tiles.is_array()) {
            ctx.Error("expected a list of tiles");
            return nullptr;
        }
        for (size_t i = 0; i < tiles.size(); ++i) {
            ReadContext::Scope si(ctx, i);
            const Json& t = tiles[i];
            int id = 0;
            if (!t.is_object()) {
                ctx.Error("expected a tile object");
                return nullptr;
            }
            if (!ReadInt(t, "id", id, 0, ctx, true)) return nullptr;
            // Without this check a second entry would silently replace the first in the map.
            if (entries.count(id)) {
                ctx.Error("tile " + std::to_string(id) + " is listed twice");
                return nullptr;
            }
            TileEntry e;
            e.index = i;
            e.json = &t;
            // Newer editors write the tile's class as "class", older ones as "type".
            for (const char* key : {"class", "type"})
                if (e.kind.empty() && t.contains(key)) {
                    // "class" is tried first, and "type" is looked at only while the name is still
                    // empty, so an empty "class" falls through to "type".
                    if (!t[key].is_string()) {
                        ReadContext::Scope sk(ctx, key);
                        ctx.Error("expected a tile class name");
                        return nullptr;
                    }
                    e.kind = t[key].get<std::string>();
                    e.kindKey = key;
                }
            if (t.contains("properties")) e.properties = &t["properties"];
            if (t.contains("image")) e.image = &t["image"];
            entries[id] = e;
        }
    }

    // The sprite of each tile, by id ascending.
    std::vector<std::pair<int, Sprite*>> sprites;
    // A top-level image means a grid, where every id from 0 to tileCount - 1 becomes a tile,
    // listed or not.
    if (j.contains("image")) {
        Texture* texture;
        {
            ReadContext::Scope s(ctx, "image");
            texture = LoadImage(j["image"], folder, ctx);
        }
        if (!texture) return nullptr;
        // Must come before the grid is laid out, which divides by columns.
        if (columns <= 0) {
            ReadContext::Scope s(ctx, "columns");
            ctx.Error("an image tileset needs a positive \"columns\"");
            return nullptr;
        }
        // The map is sorted, so its last key is the highest id and one comparison covers all
        // entries.
        if (!entries.empty() && entries.rbegin()->first >= tileCount) {
            ReadContext::Scope st(ctx, "tiles");
            ReadContext::Scope si(ctx, entries.rbegin()->second.index);
            ctx.Error("tile " + std::to_string(entries.rbegin()->first) + " is past the tile count");
            return nullptr;
        }
        // The first tile outside the image, found before anything is made for the count.
        const long long across = TilesAlong(texture->width(), margin, tileWidth, spacing);
        const long long down = TilesAlong(texture->height(), margin, tileHeight, spacing);
        long long outside = tileCount;
        // With 4 columns but room for 3, tile 3 is the first to stick out on the right. It counts
        // only if the set reaches that far: 3 tiles in such a grid still fit.
        if (columns > across && tileCount > across) outside = across;
        // Rows that do not fit begin at columns * down: 4 columns and 2 rows make tile 8 the first
        // one below the image. The smaller of both limits is the one reported.
        outside = std::min(outside, static_cast<long long>(columns) * down);
        if (outside < tileCount) {
            ReadContext::Scope s(ctx, "tilecount");
            ctx.Error("tile " + std::to_string(outside) + " of " + std::to_string(tileCount) +
                      " lies outside the " + std::to_string(texture->width()) + " x " +
                      std::to_string(texture->height()) + " image");
            return nullptr;
        }
        sprites.reserve(static_cast<size_t>(tileCount));
        for (int id = 0; id < tileCount; ++id) {
            // Ids run left to right, then down. With 4 columns, margin 2, tiles of 16 and spacing
            // 1, tile 5 is column 1, row 1, at (19, 19).
            Rect r{static_cast<float>(margin + (id % columns) * (tileWidth + spacing)),
                   static_cast<float>(margin + (id / columns) * (tileHeight + spacing)),
                   static_cast<float>(tileWidth), static_cast<float>(tileHeight)};
            if (!Fits(*texture, r)) {
                ReadContext::Scope s(ctx, "image");
                ctx.Error("tile " + std::to_string(id) + " lies outside the " +
                          std::to_string(texture->width()) + " x " + std::to_string(texture->height()) +
                          " image");
                return nullptr;
            }
            // Pivot (0, 0) is the bottom-left corner, the point a tile is placed by.
            set->sprites_.push_back(std::make_unique<Sprite>(texture, r, Vector2{0, 0}, pixelsPerUnit));
            sprites.push_back({id, set->sprites_.back().get()});
        }
    } else {
        // An image collection: one image per listed tile.
        ReadContext::Scope st(ctx, "tiles");
        // Walking the map keeps ids ascending whatever the file order. Ids may have gaps here,
        // since only listed tiles exist.
        for (auto& [id, e] : entries) {
            ReadContext::Scope si(ctx, e.index);
            // Needed because ReadInt accepts ids up to 1,000,000,000, above the 268,435,455 that
            // fit in 28 bits.
            if (id > kMaxLocalId) {
                ReadContext::Scope sid(ctx, "id");
                ctx.Error("tile " + std::to_string(id) + " is past the ids a map can name");
                return nullptr;
            }
            if (!e.image) {
                ctx.Error("tile " + std::to_string(id) + " has no image");
                return nullptr;
            }
            Texture* texture;
            {
                ReadContext::Scope s(ctx, "image");
                texture = LoadImage(*e.image, folder, ctx);
            }
            if (!texture) return nullptr;
            // Newer files may use a part of the image.
            Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            // Starts as the whole image, so absent keys keep that default one by one. An x of 16
            // without a width in an image 32 wide spans 16 to 48 and is refused below.
            int part[4] = {0, 0, texture->width(), texture->height()};
            const char* keys[4] = {"x", "y", "width", "height"};
            for (int k = 0; k < 4; ++k)
                if (!ReadInt(*e.json, keys[k], part[k], k < 2 ? 0 : 1, ctx, false)) return nullptr;
            r = {static_cast<float>(part[0]), static_cast<float>(part[1]), static_cast<float>(part[2]),
                 static_cast<float>(part[3])};
            if (!Fits(*texture, r)) {
                ctx.Error("tile " + std::to_string(id) + " lies outside its image");
                return nullptr;
            }
            set->sprites_.push_back(std::make_unique<Sprite>(texture, r, Vector2{0, 0}, pixelsPerUnit));
            sprites.push_back({id, set->sprites_.back().get()});
        }
    }

    // The tiles, each of the kind its class names.
    set->tiles_.reserve(sprites.size());
    for (auto [id, sprite] : sprites) {
        auto it = entries.find(id);
        const TileEntry* e = it == entries.end() ? nullptr : &it->second;
        // A tile with no entry asks for the empty name, just like an entry without a class.
        std::unique_ptr<TileBase> tile = TileRegistry::Make(e ? e->kind : std::string());
        std::string idText = std::to_string(id);
        if (!tile) {
            ReadContext::Scope st(ctx, "tiles");
            ReadContext::Scope si(ctx, e->index);
            ReadContext::Scope sk(ctx, e->kindKey);
            ctx.Error("tile " + idText + ": unknown tile class \"" + e->kind + "\"");
            return nullptr;
        }
        tile->SetSprite(sprite);
        tile->SetId(id);
        // A set named "Ground" gives tile 3 the name "Ground/3"; an unnamed set gives "tile/3".
        // The identity puts the owner and "#" in front.
        std::string tileName = (set->name_.empty() ? std::string("tile") : set->name_) + "/" + idText;
        tile->SetIdentity(owner + "#" + tileName, tileName);
        if (e) {
            ReadContext::Scope st(ctx, "tiles");
            ReadContext::Scope si(ctx, e->index);
            ReadContext::Scope sp(ctx, "properties");
            // Parsing comes before ReadProperties, which reads the stored values; sprite and id
            // are set by then too. The open scopes also place errors from the tile kind under this
            // tile's "properties".
            if (e->properties && !TileProperties::Parse(*e->properties, tile->properties(), ctx))
                return nullptr;
            // Runs even without a "properties" list, so a kind gets its chance to check its
            // defaults.
            if (!tile->ReadProperties(ctx)) return nullptr;
        } else if (!tile->ReadProperties(ctx)) {
            return nullptr;
        }
        set->tiles_.push_back(std::move(tile));
    }
    return set;
}

}  // namespace engine
