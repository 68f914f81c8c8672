/*
 * Turns one atlas description into a packed image and the JSON text that describes it. Each sprite
 * is painted first, by the tile, house or general sprite painter, and its size goes to the packer;
 * once the places are known, the images are copied in and listed in the JSON. Images, sizes and
 * places run parallel to spec.sprites, so one index joins them. A failing sprite does not keep the
 * others from being painted, but it stops the bake before packing.
 */
#include "tools/assetbake/AtlasBaker.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "tools/assetbake/AtlasPacker.h"
#include "tools/assetbake/HousePainter.h"
#include "tools/assetbake/SpritePainter.h"
#include "tools/assetbake/TilePainter.h"

namespace assetbake {

namespace {

// Copies each edge row and column one pixel outward, so filtering at a sprite's edge samples the
// sprite and not the gap around it (seams between tiles otherwise).
void Extrude(Image& atlas, const Image& sprite, int x, int y) {
    const int w = sprite.width(), h = sprite.height();
    for (int i = 0; i < w; ++i) {
        atlas.Set(x + i, y - 1, sprite.At(i, 0));
        atlas.Set(x + i, y + h, sprite.At(i, h - 1));
    }
    // Running from -1 to h with the source row clamped also fills the four corners: for h = 4, j =
    // -1 reads row 0 and j = 4 reads row 3.
    for (int j = -1; j <= h; ++j) {
        const int sj = std::clamp(j, 0, h - 1);
        atlas.Set(x - 1, y + j, sprite.At(0, sj));
        atlas.Set(x + w, y + j, sprite.At(w - 1, sj));
    }
}

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool AtlasBaker::Bake(const AtlasSpec& spec, Diagnostics& diag, BakedAtlas& out) {
    std::vector<Image> images;
    std::vector<AtlasPacker::Size> sizes;
    bool ok = true;
    for (const SpriteSpec& s : spec.sprites) {
        Image img;
        std::string reason;
        if (s.tile) {
            img = TilePainter::Paint(*s.tile, s.width);
        } else if (s.house) {
            img = HousePainter::Paint(*s.house, s.width, s.height);
        } else if (!painter_.Paint(s, img, reason)) {
            ok = diag.ErrorAt(s.where, reason);
            continue;
        }
        sizes.push_back({img.width(), img.height()});
        images.push_back(std::move(img));
    }
    // A failed sprite has no entry in images, so the index shared with spec.sprites below holds
    // only if none failed.
    if (!ok) return false;

    std::vector<AtlasPacker::Place> places;
    const AtlasPacker::Size size = AtlasPacker::Pack(sizes, kPadding, places);
    out.image = Image(size.w, size.h);
    out.textureName = LastPart(spec.path) + ".png";

    nlohmann::ordered_json j;
    j["texture"] = out.textureName;
    j["pixelsPerUnit"] = spec.pixelsPerUnit;
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (size_t i = 0; i < images.size(); ++i) {
        const SpriteSpec& s = spec.sprites[i];
        const AtlasPacker::Place p = places[i];
        out.image.Copy(images[i], p.x, p.y);
        // Uses one of the kPadding = 2 free pixels, so the borders of two neighbours meet without
        // overwriting each other.
        Extrude(out.image, images[i], p.x, p.y);
        nlohmann::ordered_json e;
        e["rect"] = {p.x, p.y, images[i].width(), images[i].height()};
        if (s.pivot)
            e["pivot"] = {(*s.pivot)[0], (*s.pivot)[1]};
        else if (s.tile)
            e["pivot"] = {0.5, TilePainter::PivotY(s.tile->level)};
        else
            e["pivot"] = {0.5, 0.5};
        if (s.border) e["border"] = {(*s.border)[0], (*s.border)[1], (*s.border)[2], (*s.border)[3]};
        sprites[s.name] = std::move(e);
    }
    j["sprites"] = std::move(sprites);
    out.json = j.dump(1) + "\n";
    return true;
}

}  // namespace assetbake
