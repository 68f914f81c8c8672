/*
 * Builds sprites from resource paths or at run time, and reads sprite references and rects from
 * authored JSON. The loader registered with Resources turns a whole PNG or one atlas entry into a
 * Sprite; Create checks its arguments and keeps the result in a list that a world reset clears.
 * The constructor does not compare the rect with the texture, so each route has its own check or
 * takes the full texture size.
 */
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Holding unique_ptrs keeps each Sprite at a fixed address while the vector grows, so pointers
// returned by Create last until the reset hook clears the list.
std::vector<std::unique_ptr<Sprite>>& RuntimeSprites() {
    // Never destroyed: renderers torn down at exit may still point at them.
    static auto& list = *new std::vector<std::unique_ptr<Sprite>>;
    return list;
}

bool FitsTexture(const Texture& t, const Rect& r) {
    // A rect may touch the far edge: on a 64 pixel wide texture, x 48 with width 16 ends at 64 and
    // fits, width 17 does not. Comparisons with NaN are false, so a NaN component is refused too.
    return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.xMax() <= static_cast<float>(t.width()) &&
           r.yMax() <= static_cast<float>(t.height());
}

// "Atlas/Stage/Targets#box" -> a sprite of the atlas; anything else -> the whole PNG.
std::unique_ptr<Sprite> LoadSprite(const std::string& path) {
    size_t hash = path.find('#');
    if (hash == std::string::npos) {
        Texture* t = Resources::TryLoad<Texture>(path);
        if (!t) return nullptr;
        // A whole PNG gets the default centre pivot and 100 pixels per unit, so an image 200
        // pixels wide is 2 units wide.
        return std::make_unique<Sprite>(
            t, Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
    }
    // The split is at the first '#', so a further one belongs to the sprite name.
    std::string atlasPath = path.substr(0, hash), name = path.substr(hash + 1);
    auto* atlas = Resources::TryLoad<SpriteAtlas>(atlasPath);
    if (!atlas) {
        // A missing atlas file without its PNG either is reported by Resources as a missing path;
        // a broken atlas has logged its fault already.
        if (!Resources::FindFile(atlasPath, {".png"}).empty() &&
            Resources::FindFile(atlasPath, {".atlas.json"}).empty())
            Log::Error("Sprite: no atlas \"" + atlasPath + "\"");
        return nullptr;
    }
    const SpriteAtlas::Entry* e = atlas->FindEntry(name);
    if (!e) {
        Log::Error("Sprite: atlas \"" + atlasPath + "\" has no sprite \"" + name + "\"");
        return nullptr;
    }
    return std::make_unique<Sprite>(atlas->texture(), e->rect, e->pivot, atlas->pixelsPerUnit(), e->border);
}

const bool kRegistered = [] {
    World::AddResetHook([] { RuntimeSprites().clear(); });
    Resources::RegisterLoader<Sprite>({".png"}, LoadSprite);
    return true;
}();

}  // namespace

// The test is written as > 0 so that NaN also falls back to 100; size() divides by this value.
Sprite::Sprite(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(texture),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {}

Sprite* Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border) {
    if (!texture) {
        Log::Error("Sprite: no texture");
        return nullptr;
    }
    if (!FitsTexture(*texture, rect)) {
        Log::Error("Sprite: rect outside its texture");
        return nullptr;
    }
    RuntimeSprites().push_back(std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit, border));
    return RuntimeSprites().back().get();
}

// Shifts the area by the pivot's share of the size. A 200 x 100 rect at 100 pixels per unit with
// pivot (0.5, 0) has size (2, 1) and spans x from -1 to 1 and y from 0 to 1.
Rect Sprite::bounds() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

bool FieldCodec<Sprite*>::Read(const Json& j, Sprite*& out, ReadContext& ctx) {
    // Null and the empty string both mean no sprite and are valid, so a file can leave the
    // reference unset without an error.
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) return ctx.Error("expected a sprite path");
    const std::string& path = j.get_ref<const std::string&>();
    // Check the atlas first so that the file's error line is the one that names the fault.
    if (size_t hash = path.find('#'); hash != std::string::npos) {
        auto* atlas = Resources::TryLoad<SpriteAtlas>(path.substr(0, hash));
        if (!atlas) return ctx.Error("no sprite atlas \"" + path.substr(0, hash) + "\"");
        if (!atlas->FindEntry(std::string_view(path).substr(hash + 1)))
            return ctx.Error("no sprite \"" + path + "\"");
    }
    out = Resources::TryLoad<Sprite>(path);
    if (!out) return ctx.Error("no sprite \"" + path + "\"");
    return true;
}

bool FieldCodec<Rect>::Read(const Json& j, Rect& out, ReadContext& ctx) {
    // Starts from the current value so that the object form may name only some components:
    // {"width": 4} over {0, 0, 1, 1} gives {0, 0, 4, 1}. The array form needs all four. out is
    // assigned at the end, so a failed read leaves it unchanged.
    float v[4] = {out.x, out.y, out.width, out.height};
    if (j.is_array()) {
        if (j.size() != 4) return ctx.Error("expected [x, y, width, height]");
        for (size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number()) return ctx.Error("expected numbers");
            if (!FieldCodec<float>::Read(j[i], v[i], ctx)) return false;
        }
    } else if (j.is_object()) {
        static constexpr const char* kKeys[4] = {"x", "y", "width", "height"};
        for (auto it = j.begin(); it != j.end(); ++it) {
            int idx = -1;
            for (int k = 0; k < 4; ++k)
                if (it.key() == kKeys[k]) idx = k;
            if (idx < 0) return ctx.Error("unknown component '" + it.key() + "'");
            if (!it->is_number()) return ctx.Error("expected numbers");
            if (!FieldCodec<float>::Read(*it, v[idx], ctx)) return false;
        }
    } else {
        return ctx.Error("expected [x, y, width, height]");
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine
