/*
 * Turns the JSON text of a Tiled map into a TilemapAsset and builds scene objects from one. The
 * loader registered here finds the file and hands its text to Parse, which reads the sizes, then
 * the tilesets, then the first tile layer, whose ids are resolved to tile pointers. Tilesets must
 * come before cells because the cells point at tiles the asset's tilesets own. Errors gather in a
 * ReadContext whose scopes track the JSON position, and a failed parse gives null with a message.
 * Instantiate then wraps the asset in an object with a Grid, a Tilemap and a renderer.
 */
#include "engine/render/TilemapAsset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Grid.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/resources/ReadContext.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

constexpr const char* kExtension = ".tmj";
// The editor keeps flips in the top bits of a global tile id.
constexpr uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u;
// For example, 0x80000005 is tile id 5 with the left-right flip set.
constexpr uint32_t kIdMask = 0x0FFFFFFFu;  // the fourth bit is a hexagonal turn, not used here

// The part before the last slash, without it: "maps/cave/one" gives "maps/cave", and a name with
// no slash gives an empty folder.
std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Reads a required whole number from 1 to 1,000,000 into out, which is left untouched on failure.
// The upper limit keeps the value well inside an int.
bool ReadSize(const Json& j, const char* key, int& out, ReadContext& ctx) {
    ReadContext::Scope s(ctx, key);
    if (!j.contains(key)) return ctx.Error("missing");
    const Json& v = j[key];
    if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > 1'000'000)
        return ctx.Error("expected a positive whole number");
    out = v.get<int>();
    return true;
}

// Appends the decoded bytes to out. Whitespace is skipped, since the text may be wrapped, and
// after the first '=' only more padding or whitespace is accepted. On failure out may already hold
// some bytes.
bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = value(c);
        if (v < 0 || padding) return false;
        // Each character adds 6 bits at the low end, and a byte leaves from the top once 8 are
        // waiting. "TWE=" brings 19, 22 and 4: after two characters 12 bits wait, 0x4D goes out
        // and 4 remain; the third makes 10, 0x61 goes out and the last 2 are dropped. Old bits
        // shifted off the top of the word have already been written.
        bits = bits << 6 | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<uint8_t>(bits >> count & 0xff));
        }
    }
    return true;
}

// Appends the layer's raw ids, flip bits included, in file order. Their number is not checked
// here; Parse compares it with the layer's size.
bool ReadIds(const Json& layer, std::vector<uint32_t>& ids, ReadContext& ctx) {
    // A layer without an encoding keeps its data as a plain JSON array.
    std::string encoding = "csv";
    if (layer.contains("encoding")) {
        ReadContext::Scope s(ctx, "encoding");
        if (!layer["encoding"].is_string()) return ctx.Error("expected \"csv\" or \"base64\"");
        encoding = layer["encoding"].get<std::string>();
        if (encoding != "csv" && encoding != "base64") return ctx.Error("expected \"csv\" or \"base64\"");
    }
    if (layer.contains("compression")) {
        ReadContext::Scope s(ctx, "compression");
        const Json& c = layer["compression"];
        // An empty string means uncompressed, so it is let through.
        if (!c.is_string() || !c.get_ref<const std::string&>().empty())
            return ctx.Error("compressed layer data is not supported");
    }
    if (!layer.contains("data")) {
        if (layer.contains("chunks")) return ctx.Error("infinite maps are not supported");
        return ctx.Error("missing \"data\"");
    }
    ReadContext::Scope s(ctx, "data");
    const Json& data = layer["data"];
    if (encoding == "base64") {
        std::vector<uint8_t> bytes;
        if (!data.is_string() || !DecodeBase64(data.get_ref<const std::string&>(), bytes) || bytes.size() % 4)
            return ctx.Error("expected base64 text of 4-byte tile ids");
        // Ids are stored lowest byte first and put together by shifts, so the result does not
        // depend on the machine's byte order: 05 00 00 80 becomes 0x80000005.
        for (size_t i = 0; i < bytes.size(); i += 4)
            ids.push_back(static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                          static_cast<uint32_t>(bytes[i + 2]) << 16 |
                          static_cast<uint32_t>(bytes[i + 3]) << 24);
        return true;
    }
    if (!data.is_array()) return ctx.Error("expected a list of tile ids");
    ids.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const Json& v = data[i];
        // The range is the full 32 bits because a flipped tile's id exceeds a signed int; hence
        // the check and the read through long long.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0xFFFFFFFFll) {
            ReadContext::Scope si(ctx, i);
            return ctx.Error("expected a tile id");
        }
        ids.push_back(static_cast<uint32_t>(v.get<long long>()));
    }
    return true;
}

// Tile layers depth-first through groups, each with the indices leading to it.
void FindTileLayers(const Json& layers, std::vector<size_t>& at,
                    std::vector<std::pair<const Json*, std::vector<size_t>>>& out) {
    // Anything but an array adds nothing, so a malformed "layers" ends as Parse's "no tile layer"
    // error. The pointers put in out refer into the parsed JSON, which must stay alive and
    // unchanged while they are used.
    if (!layers.is_array()) return;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Json& l = layers[i];
        if (!l.is_object() || !l.contains("type") || !l["type"].is_string()) continue;
        // at works as a stack: pushed before a layer is handled and popped after, so each recorded
        // copy holds just its own path. The first tile layer inside a group at index 1 gets {1,
        // 0}.
        at.push_back(i);
        const std::string& type = l["type"].get_ref<const std::string&>();
        if (type == "tilelayer")
            out.push_back({&l, at});
        else if (type == "group" && l.contains("layers"))
            FindTileLayers(l["layers"], at, out);
        at.pop_back();
    }
}

// "#aarrggbb" or "#rrggbb", as the editor writes colours.
bool ReadEditorColor(const Json& j, Color& out) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    // Alpha moves from the front to the end, where FromHex takes it: "#80ff0000" becomes
    // "#ff000080". Other lengths go through unchanged.
    if (s.size() == 9 && s[0] == '#') s = "#" + s.substr(3) + s.substr(1, 2);
    return Color::FromHex(s, out);
}

// Loads a tileset kept in its own file. Failures to locate or read the file are reported on ctx,
// at the map's "source" entry; failures in its contents go to error instead. Parse's fail() relies
// on that split to choose the message.
std::unique_ptr<TileSet> ReadExternalTileSet(const std::string& source, const std::string& folder, float ppu,
                                             const std::string& owner, ReadContext& ctx, std::string& error) {
    std::string path;
    if (!TileSet::ResolvePath(folder, source, path)) {
        ctx.Error("tileset \"" + source + "\" lies outside the resources folder");
        return nullptr;
    }
    // FindFile takes the path and extension separately, so the extension is recognised here and
    // cut off below.
    std::string ext = path.ends_with(".tsj") ? ".tsj" : path.ends_with(".json") ? ".json" : "";
    if (ext.empty()) {
        ctx.Error("tileset \"" + source + "\" is not a JSON tileset (.tsj)");
        return nullptr;
    }
    std::string file = Resources::FindFile(path.substr(0, path.size() - ext.size()), {ext});
    bool ok = false;
    std::string text = file.empty() ? std::string() : Resources::ReadFile(file, &ok);
    if (!ok) {
        ctx.Error("no tileset \"" + source + "\"");
        return nullptr;
    }
    // Faults inside the tileset name the tileset's file.
    ReadContext tctx(path);
    // With exceptions turned off, a syntax error yields a discarded value, which must be tested
    // before use.
    auto j = Json::parse(text, nullptr, false);
    std::unique_ptr<TileSet> set;
    if (j.is_discarded())
        tctx.Error("not valid JSON");
    else
        set = TileSet::Read(j, tctx, Folder(path), ppu, owner);
    if (!set) error = tctx.error();
    return set;
}

// Its initialiser runs during static initialisation and registers the loader as a side effect; the
// bool exists only to trigger that. Resource paths arrive without the extension, so it is added
// for messages and for the file name given to Parse.
const bool kRegistered = [] {
    Resources::RegisterLoader<TilemapAsset>(
        {kExtension}, [](const std::string& path) -> std::unique_ptr<TilemapAsset> {
            std::string file = Resources::FindFile(path, {kExtension});
            if (file.empty()) return nullptr;  // Resources reports the missing path
            bool ok = false;
            std::string text = Resources::ReadFile(file, &ok);
            if (!ok) {
                Log::Error("Tilemap: cannot read \"" + path + kExtension + "\"");
                return nullptr;
            }
            std::string error;
            auto map = TilemapAsset::Parse(text, path + kExtension, Folder(path), path, error);
            if (!map) Log::Error(error);
            return map;
        });
    return true;
}();

}  // namespace

// Parses a whole map, or returns null with error set. file names the map in messages, folder is
// the base for relative tileset and image paths, and owner is passed on to the tilesets. The map
// is built up in a unique_ptr, so an early return frees everything read so far.
std::unique_ptr<TilemapAsset> TilemapAsset::Parse(const std::string& text, const std::string& file,
                                                  const std::string& folder, const std::string& owner,
                                                  std::string& error) {
    ReadContext ctx(file);
    auto fail = [&]() -> std::unique_ptr<TilemapAsset> {
        // A message already set by an external tileset wins, since it names the faulty file. This
        // works only because error is cleared before parsing starts; old text would otherwise hide
        // the new fault.
        if (error.empty()) error = ctx.error();
        return nullptr;
    };
    error.clear();
    auto j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        ctx.Error("not valid JSON");
        return fail();
    }
    if (!j.is_object()) {
        ctx.Error("expected a map object");
        return fail();
    }
    if (j.contains("infinite") && j["infinite"] == true) {
        ReadContext::Scope s(ctx, "infinite");
        ctx.Error("infinite maps are not supported");
        return fail();
    }
    // A missing orientation is accepted as orthogonal.
    if (j.contains("orientation") && j["orientation"] != "orthogonal") {
        ReadContext::Scope s(ctx, "orientation");
        ctx.Error("only orthogonal maps are supported");
        return fail();
    }
    auto map = std::make_unique<TilemapAsset>();
    if (!ReadSize(j, "width", map->width_, ctx) || !ReadSize(j, "height", map->height_, ctx) ||
        !ReadSize(j, "tilewidth", map->tileWidth_, ctx) || !ReadSize(j, "tileheight", map->tileHeight_, ctx))
        return fail();
    // Sprites are scaled by the map's tile width, also for tilesets with other tile sizes: with
    // 16-pixel map tiles, a 32-pixel image spans two units.
    const float ppu = static_cast<float>(map->tileWidth_);
    if (j.contains("properties")) {
        ReadContext::Scope s(ctx, "properties");
        if (!TileProperties::Parse(j["properties"], map->properties_, ctx)) return fail();
    }

    if (j.contains("tilesets")) {
        ReadContext::Scope s(ctx, "tilesets");
        const Json& sets = j["tilesets"];
        if (!sets.is_array()) {
            ctx.Error("expected a list of tilesets");
            return fail();
        }
        for (size_t i = 0; i < sets.size(); ++i) {
            ReadContext::Scope si(ctx, i);
            const Json& ts = sets[i];
            if (!ts.is_object()) {
                ctx.Error("expected a tileset object");
                return fail();
            }
            int firstGid = 0;
            // Read from the map's entry even for an external tileset, as the first id belongs to
            // the map's use of the set and not to the set itself.
            if (!ReadSize(ts, "firstgid", firstGid, ctx)) return fail();
            std::unique_ptr<TileSet> set;
            if (ts.contains("source")) {
                ReadContext::Scope ss(ctx, "source");
                if (!ts["source"].is_string()) {
                    ctx.Error("expected a tileset file name");
                    return fail();
                }
                set = ReadExternalTileSet(ts["source"].get<std::string>(), folder, ppu, owner, ctx, error);
            } else {
                set = TileSet::Read(ts, ctx, folder, ppu, owner);
            }
            if (!set) return fail();
            set->SetFirstGid(firstGid);
            map->tileSets_.push_back(std::move(set));
        }
        // The id lookup below needs ascending first ids, and the file's order is not relied on.
        std::stable_sort(map->tileSets_.begin(), map->tileSets_.end(),
                         [](const auto& a, const auto& b) { return a->firstGid() < b->firstGid(); });
    }

    std::vector<std::pair<const Json*, std::vector<size_t>>> layers;
    std::vector<size_t> at;
    if (j.contains("layers")) FindTileLayers(j["layers"], at, layers);
    if (layers.empty()) {
        ReadContext::Scope s(ctx, "layers");
        ctx.Error("no tile layer");
        return fail();
    }
    // Layers are in depth-first order, so the first may sit inside a group that precedes a
    // top-level tile layer.
    const Json& layer = *layers[0].first;
    if (layer.contains("name") && layer["name"].is_string())
        map->layerName_ = layer["name"].get<std::string>();
    if (layers.size() > 1)
        Log::Info("Tilemap: " + file + " has " + std::to_string(layers.size()) +
                  " tile layers; using the first, \"" + map->layerName_ + "\"");

    // Scopes for the chosen layer's JSON path, "/layers/1/layers/0".
    std::vector<std::unique_ptr<ReadContext::Scope>> scopes;
    // The scopes are held in a vector because the depth is known only at run time, and they stay
    // open until Parse returns so that later errors are placed inside this layer.
    for (size_t index : layers[0].second) {
        scopes.push_back(std::make_unique<ReadContext::Scope>(ctx, "layers"));
        scopes.push_back(std::make_unique<ReadContext::Scope>(ctx, index));
    }
    // The layer's own size, when given, replaces the map's, because the id count and row width
    // below must match the layer's data.
    if (layer.contains("width") && !ReadSize(layer, "width", map->width_, ctx)) return fail();
    if (layer.contains("height") && !ReadSize(layer, "height", map->height_, ctx)) return fail();
    std::vector<uint32_t> ids;
    if (!ReadIds(layer, ids, ctx)) return fail();
    const size_t count = static_cast<size_t>(map->width_) * static_cast<size_t>(map->height_);
    // The loop below reads ids by cell number, so a short or long list is refused before any cell
    // is filled.
    if (ids.size() != count) {
        ReadContext::Scope s(ctx, "data");
        ctx.Error("expected " + std::to_string(map->width_) + " x " + std::to_string(map->height_) + " = " +
                  std::to_string(count) + " tile ids, found " + std::to_string(ids.size()));
        return fail();
    }
    map->cells_.assign(count, nullptr);
    map->flags_.assign(count, 0);
    for (size_t k = 0; k < count; ++k) {
        uint32_t gid = ids[k] & kIdMask;
        // Id 0 marks an empty cell, which keeps its null tile and zero flags.
        if (gid == 0) continue;
        const TileSet* set = nullptr;
        // The last set starting at or below the id is the one that owns it: with first ids 1 and
        // 101, id 105 is local id 4 of the second set, while id 100 is local id 99 of the first.
        for (const auto& s : map->tileSets_)
            if (static_cast<uint32_t>(s->firstGid()) <= gid) set = s.get();
        TileBase* tile =
            set ? set->GetTile(static_cast<int>(gid - static_cast<uint32_t>(set->firstGid()))) : nullptr;
        // Covers an id below every first id as well as a local id its set does not have.
        if (!tile) {
            ReadContext::Scope s(ctx, "data");
            ReadContext::Scope si(ctx, k);
            ctx.Error("tile id " + std::to_string(gid) + " is in no tileset");
            return fail();
        }
        // Rows come from the top; cells count y upward from the map's bottom row.
        int col = static_cast<int>(k % static_cast<size_t>(map->width_));
        int row = static_cast<int>(k / static_cast<size_t>(map->width_));
        // In a map 4 wide and 3 high, entry k = 1 is column 1 of the top row and lands in cell (3
        // - 1 - 0) * 4 + 1 = 9, in the highest y row.
        size_t cell = static_cast<size_t>(map->height_ - 1 - row) * static_cast<size_t>(map->width_) +
                      static_cast<size_t>(col);
        map->cells_[cell] = tile;
        map->flags_[cell] =
            static_cast<uint8_t>((ids[k] & kFlipX ? kTileFlipX : 0) | (ids[k] & kFlipY ? kTileFlipY : 0) |
                                 (ids[k] & kFlipDiagonal ? kTileFlipDiagonal : 0));
    }

    if (layer.contains("opacity")) {
        ReadContext::Scope s(ctx, "opacity");
        if (!layer["opacity"].is_number()) {
            ctx.Error("expected a number");
            return fail();
        }
        // Clamped as a double: a float conversion of a value past its range is undefined.
        map->color_.a = static_cast<float>(std::clamp(layer["opacity"].get<double>(), 0.0, 1.0));
    }
    if (layer.contains("tintcolor")) {
        ReadContext::Scope s(ctx, "tintcolor");
        Color tint;
        if (!ReadEditorColor(layer["tintcolor"], tint)) {
            ctx.Error("expected \"#aarrggbb\" or \"#rrggbb\"");
            return fail();
        }
        // Comes after the opacity, which is assigned to alpha outright; the other way round it
        // would overwrite the alpha the tint brought in.
        map->color_ = map->color_ * tint;
    }
    if (layer.contains("visible") && layer["visible"].is_boolean())
        map->visible_ = layer["visible"].get<bool>();
    if (layer.contains("properties")) {
        ReadContext::Scope s(ctx, "properties");
        // Read into the same properties_ as the map's own, so Instantiate can find sorting
        // settings written on either.
        if (!TileProperties::Parse(layer["properties"], map->properties_, ctx)) return fail();
    }
    return map;
}

// Builds the layer's object at a world position and rotation, under parent or as a root when
// parent is null. The new object is owned by its parent or scene, and the returned pointer only
// refers to it. A null layer or a destroyed parent is logged and gives null.
GameObject* Instantiate(const TilemapAsset* layer, Vector3 position, Quaternion rotation,
                        GameObject* parent) {
    if (!layer) {
        Log::Error("Instantiate: no tile map");
        return nullptr;
    }
    if (parent && !parent->alive()) {
        Log::Error("Instantiate: the parent has been destroyed");
        return nullptr;
    }
    std::unique_ptr<GameObject> obj = GameObject::CreateDetached(layer->name());
    // With a Grid on the object itself, the Tilemap's search stops here and grids further up the
    // parents have no effect on it.
    obj->AddComponent<Grid>();
    obj->AddComponent<Tilemap>()->SetMap(layer);
    auto* renderer = obj->AddComponent<TilemapRenderer>();
    const TileProperties& p = layer->properties();
    // The renderer's own defaults stay in force unless the property is present.
    if (p.Has("sortingLayer")) renderer->SetSortingLayerName(p.GetString("sortingLayer", "Default"));
    if (p.Has("sortingOrder")) renderer->SetSortingOrder(p.GetInt("sortingOrder"));
    // A hidden layer still gets its cells, so tile queries work; only drawing is off.
    if (!layer->visible()) renderer->SetEnabled(false);
    // Placed before attaching, so Awake already sees where the layer stands.
    Transform* t = obj->transform();
    if (parent) {
        // The arguments are in world space, so they are converted to the parent's space. The
        // parent's inverse rotation goes on the left, so that parent rotation times local rotation
        // gives back the requested one.
        t->SetLocalPosition(parent->transform()->InverseTransformPoint(position));
        t->SetLocalRotation(parent->transform()->rotation().Inverse() * rotation);
        return parent->AddChild(std::move(obj));
    }
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    return GameObject::AddRoot(std::move(obj), SceneManager::SceneForNewObjects());
}

// Places the layer at the parent's own position and rotation, or at the origin without one. A
// destroyed parent's transform is not read; the call below reports it.
GameObject* Instantiate(const TilemapAsset* layer, GameObject* parent) {
    Vector3 at = parent && parent->alive() ? parent->transform()->position() : Vector3{};
    Quaternion turn = parent && parent->alive() ? parent->transform()->rotation() : Quaternion::Identity();
    return Instantiate(layer, at, turn, parent);
}

}  // namespace engine
