#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture;

// Named sprites cut from one texture, from "<path>.atlas.json" next to its PNG:
//
//   { "texture": "Targets.png",          optional: defaults to the atlas's own name + ".png"
//     "pixelsPerUnit": 100,              optional, for every sprite of the atlas
//     "sprites": { "box": { "rect": [x, y, w, h],      texture pixels, origin top left
//                           "pivot": [0.5, 0.5],       optional, (0, 0) is the bottom left
//                           "border": [l, b, r, t] },  optional, for sliced drawing
//                  ... } }
//
// The sprites themselves live in the resource cache under "<path>#<name>", so GetSprite("box") and
// Resources::Load<Sprite>("<path>#box") are the same object. A broken file logs one line with the
// file and the JSON path of the fault, and the load yields null.
class SpriteAtlas : public Asset {
public:
    struct Entry {
        std::string name;
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        SpriteBorder border;
    };

    Texture* texture() const { return texture_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    size_t spriteCount() const { return entries_.size(); }
    // File order.
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* FindEntry(std::string_view name) const;

    // Null, without a log line, when the atlas has no such sprite: callers log in their own words.
    Sprite* GetSprite(std::string_view name) const;
    // Every sprite in file order.
    std::vector<Sprite*> GetSprites() const;

    // Reads an atlas text. file is named in error lines; folder is the resource folder the texture
    // name is relative to, defaultTexture the texture's resource path when the text names none.
    static std::unique_ptr<SpriteAtlas> Parse(const std::string& text, const std::string& file,
                                              const std::string& folder, const std::string& defaultTexture);

private:
    Texture* texture_ = nullptr;
    float pixelsPerUnit_ = 100;
    std::vector<Entry> entries_;
};

}  // namespace engine
