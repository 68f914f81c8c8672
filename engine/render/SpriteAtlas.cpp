/*
 * Turns an .atlas.json text into an atlas of one texture, a pixels-per-unit value and named
 * entries. The registered loader finds and reads the file, then hands the text to Parse, which
 * logs one line and yields null at the first fault, so a half-filled atlas is not returned.
 * Entries are plain data: GetSprite asks Resources for the atlas path with '#' and the name, and
 * the sprite loader then looks the entry up in the atlas again.
 */
#include "engine/render/SpriteAtlas.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/ReadContext.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr const char* kExtension = ".atlas.json";

// "Atlas/Stage/Targets" gives "Atlas/Stage"; a path without a slash gives an empty string, which
// Parse takes as no folder prefix.
std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool ReadEntry(const nlohmann::ordered_json& j, SpriteAtlas::Entry& e, const Texture& tex, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected {\"rect\": [x, y, w, h], ...}");
    // The loop below visits only the keys that are present, so a lacking rect must be caught here.
    // Pivot and border are optional and keep the values the Entry started with.
    if (!j.contains("rect")) return ctx.Error("missing \"rect\"");
    for (auto it = j.begin(); it != j.end(); ++it) {
        ReadContext::Scope s(ctx, it.key());
        // The field codecs read nlohmann::json; the atlas keeps file order with ordered_json.
        const Json value(*it);
        if (it.key() == "rect") {
            if (!FieldCodec<Rect>::Read(value, e.rect, ctx)) return false;
            // Touching the far edge is allowed: on a 256 pixel wide texture, [240, 0, 16, 16] ends
            // at 256 and passes, while [241, 0, 16, 16] is refused.
            const Rect& r = e.rect;
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 ||
                r.xMax() > static_cast<float>(tex.width()) || r.yMax() > static_cast<float>(tex.height()))
                return ctx.Error("rect outside the " + std::to_string(tex.width()) + " x " +
                                 std::to_string(tex.height()) + " texture");
        } else if (it.key() == "pivot") {
            if (!FieldCodec<Vector2>::Read(value, e.pivot, ctx)) return false;
        } else if (it.key() == "border") {
            float b[4] = {};
            if (!detail::ReadFloats(value, b, 4, 4, "lbrt", ctx)) return false;
            for (float v : b)
                if (v < 0) return ctx.Error("border must not be negative");
            // The order is left, bottom, right, top, the same as SpriteBorder's fields: [4, 2, 6,
            // 3] keeps 4 pixels on the left and 3 at the top.
            e.border = {b[0], b[1], b[2], b[3]};
        } else {
            return ctx.Error("unknown field");
        }
    }
    return true;
}

const bool kRegistered = [] {
    Resources::RegisterLoader<SpriteAtlas>({kExtension},
                                           [](const std::string& path) -> std::unique_ptr<SpriteAtlas> {
                                               std::string file = Resources::FindFile(path, {kExtension});
                                               if (file.empty())
                                                   return nullptr;  // Resources reports the missing path
                                               bool ok = false;
                                               std::string text = Resources::ReadFile(file, &ok);
                                               if (!ok) {
                                                   Log::Error("SpriteAtlas: cannot read \"" + file + "\"");
                                                   return nullptr;
                                               }
                                               // The atlas's own path is the default texture, so
                                               // "Atlas/Stage/Targets" without a "texture" field
                                               // uses the image of that same path.
                                               return SpriteAtlas::Parse(text, file, Folder(path), path);
                                           });
    return true;
}();

}  // namespace

const SpriteAtlas::Entry* SpriteAtlas::FindEntry(std::string_view name) const {
    // The result points into entries_, so it must not be kept beyond the atlas's life.
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    // Sprites are reached by path, so an atlas with an empty path cannot supply them. Checking the
    // entry first returns null for an unknown name without asking Resources to load it.
    if (!FindEntry(name) || path().empty()) return nullptr;
    return Resources::Load<Sprite>(path() + "#" + std::string(name));
}

// Follows the order of the entries and leaves out those for which GetSprite gives null, so the
// result can be shorter than the entry list.
std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        if (Sprite* s = GetSprite(e.name)) out.push_back(s);
    return out;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& file,
                                                const std::string& folder,
                                                const std::string& defaultTexture) {
    ReadContext ctx(file);
    auto fail = [&ctx]() -> std::unique_ptr<SpriteAtlas> {
        Log::Error(ctx.error());
        return nullptr;
    };
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        ctx.Error("not valid JSON");
        return fail();
    }
    if (!j.is_object()) {
        ctx.Error("expected an object with \"sprites\"");
        return fail();
    }

    auto atlas = std::make_unique<SpriteAtlas>();
    std::string texturePath = defaultTexture;
    // This pass settles the texture path and scale and refuses unknown fields. Sprites wait until
    // the texture is loaded, because their rects are checked against its size and "sprites" may
    // stand before "texture" in the file.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        ReadContext::Scope s(ctx, key);
        if (key == "texture") {
            if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
                ctx.Error("expected a PNG file name");
                return fail();
            }
            std::string name = it->get<std::string>();
            // The texture is looked up without its extension: "Targets.png" in folder
            // "Atlas/Stage" becomes "Atlas/Stage/Targets". The size test leaves a bare ".png" as
            // it is.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
                name.resize(name.size() - 4);
            texturePath = folder.empty() ? name : folder + "/" + name;
        } else if (key == "pixelsPerUnit") {
            // Past a float's range the conversion would be undefined.
            if (!it->is_number() || it->get<double>() <= 0 ||
                it->get<double>() > static_cast<double>(std::numeric_limits<float>::max())) {
                ctx.Error("expected a number above 0");
                return fail();
            }
            atlas->pixelsPerUnit_ = it->get<float>();
        } else if (key != "sprites") {
            ctx.Error("unknown field");
            return fail();
        }
    }
    {
        // The enclosing braces end this scope before the one for "sprites" opens, so sprite errors
        // are not placed under "texture".
        ReadContext::Scope s(ctx, "texture");
        atlas->texture_ = Resources::TryLoad<Texture>(texturePath);
        if (!atlas->texture_) {
            ctx.Error("no texture \"" + texturePath + "\"");
            return fail();
        }
    }
    // The key is required, but an empty object is accepted and gives an atlas without entries.
    if (!j.contains("sprites")) {
        ctx.Error("missing \"sprites\"");
        return fail();
    }
    ReadContext::Scope s(ctx, "sprites");
    const auto& sprites = j["sprites"];
    if (!sprites.is_object()) {
        ctx.Error("expected an object of named sprites");
        return fail();
    }
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        ReadContext::Scope one(ctx, it.key());
        Entry e;
        e.name = it.key();
        // One bad entry rejects the whole atlas, including the entries already read.
        if (!ReadEntry(*it, e, *atlas->texture_, ctx)) return fail();
        atlas->entries_.push_back(std::move(e));
    }
    return atlas;
}

}  // namespace engine
