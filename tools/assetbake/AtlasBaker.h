#pragma once
#include <string>

#include "tools/assetbake/ArtManifest.h"
#include "tools/assetbake/Image.h"

namespace assetbake {

class SpritePainter;

struct BakedAtlas {
    Image image;
    std::string json;  // the atlas text the engine's SpriteAtlas reads
    std::string textureName;
};

// Paints every sprite of an atlas, packs them into one image and writes its atlas text:
// {"texture": "X.png", "pixelsPerUnit": n, "sprites": {"name": {"rect": [x, y, w, h], "pivot": [px, py]}}}
// with rects in texture pixels from the top left and pivots from the bottom left.
class AtlasBaker {
public:
    static constexpr int kPadding = 2;

    explicit AtlasBaker(SpritePainter& painter) : painter_(painter) {}

    // Records a fault per failing sprite in diag and returns false when any sprite failed.
    bool Bake(const AtlasSpec& spec, Diagnostics& diag, BakedAtlas& out);

private:
    SpritePainter& painter_;
};

}  // namespace assetbake
