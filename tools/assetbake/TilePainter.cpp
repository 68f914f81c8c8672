/*
 * Paints a tile in layers: Paint fills the square top face by asking PatternPixel for each pixel,
 * adds blades and flowers for grass, then rims the face and draws the front when the tile is
 * raised. Later steps blend over or reshade pixels already in the image, so their order matters.
 * Variation comes from Hash with fixed numbers, so the same spec and width repeat the same
 * picture.
 */
#include "tools/assetbake/TilePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace assetbake {

namespace {

struct Pattern {
    const char* name;
    Rgba base;
};

// The last entry is also BaseOf's fallback, so plain must stay last. A name added here passes
// IsPattern but draws as plain until PatternPixel has a branch for it.
constexpr Pattern kPatterns[] = {
    {"wood", {200, 154, 100, 255}}, {"tile", {233, 228, 218, 255}},  {"grass", {134, 196, 106, 255}},
    {"carpet", {200, 90, 90, 255}}, {"stone", {169, 169, 179, 255}}, {"plain", {216, 208, 192, 255}},
};

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// -1..1 per pixel, repeating with the tile.
float Grain(int x, int y, uint32_t seed) {
    // The remainder runs 0..2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1.
    return static_cast<float>(Hash(x, y, seed) % 2001) / 1000.0f - 1;
}

// C++ % keeps the sign of v, hence the second step: Wrap(-3, 64) goes -3, 61, 61.
int Wrap(int v, int w) {
    return ((v % w) + w) % w;
}

Rgba Mix(Rgba a, Rgba b, float t) {
    // The cast truncates, so 0.5 is added to round: 200 towards 255 at 0.45 is 224.75 and becomes
    // 225.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// One pixel of a pattern on a w x w face.
Rgba PatternPixel(std::string_view pattern, Rgba base, int x, int y, int w) {
    const float fx = (x + 0.5f) / w, fy = (y + 0.5f) / w;
    const float line = std::max(1.0f, w / 50.0f);
    if (pattern == "wood") {
        const int rows = 4;
        const int ph = w / rows;
        // When w is not a multiple of 4 the leftover rows join the last plank: at w = 50, ph is 12
        // and y = 48 would give row 4.
        const int row = std::min(y / ph, rows - 1);
        const float yy = static_cast<float>(y - row * ph);
        const int joint = static_cast<int>((row * 37 + 13) % 100 * w / 100);
        if (yy < line || Wrap(x - joint, w) < line) return base.Shade(0.62f);
        // Whole cycles across fx make the waves meet at the left and right edges. The hash is cast
        // to int before 4 is subtracted, so a plank's tint can go negative, from -0.06 to 0.06.
        float f = 1 + 0.05f * std::sin(kTau * (3 * fx + row * 0.37f) + 2.5f * std::sin(kTau * 2 * fx + row)) +
                  0.025f * Grain(x, row, 1) + (static_cast<int>(Hash(row, 7) % 9) - 4) * 0.015f;
        if (yy < 2 * line) f *= 1.08f;  // light edge under each seam
        return base.Shade(f);
    }
    if (pattern == "tile") {
        const int cs = w / 2;
        const int cx = x % cs, cy = y % cs;
        const float g = w * 0.015f;
        if (cx < g || cx >= cs - g || cy < g || cy >= cs - g) return base.Shade(0.72f);
        float f = ((x / cs + y / cs) % 2) ? 0.96f : 1.0f;
        if (cx < g + line || cy < g + line) f *= 1.05f;
        if (cx >= cs - g - line || cy >= cs - g - line) f *= 0.92f;
        return base.Shade(f + 0.012f * Grain(x, y, 2));
    }
    if (pattern == "grass") {
        float f = 1 + 0.05f * std::sin(kTau * (2 * fx + 0.3f)) * std::sin(kTau * (3 * fy + 0.1f)) +
                  0.04f * std::sin(kTau * (5 * fx + 3 * fy)) + 0.03f * Grain(x, y, 3);
        return base.Shade(f);
    }
    if (pattern == "carpet") {
        // Summed distances make diamonds around the centre. At w = 100 the strong ring covers d
        // from 27 to 33.
        const float d = std::abs(x + 0.5f - w / 2.0f) + std::abs(y + 0.5f - w / 2.0f);
        const float t = line * 1.5f;
        if (std::abs(d - w * 0.3f) < t) return Mix(base, {255, 230, 190, 255}, 0.45f);
        if (d < w * 0.08f || std::abs(d - w * 0.5f) < t * 0.75f) return Mix(base, {255, 230, 190, 255}, 0.3f);
        return base.Shade(1 + 0.04f * Grain(x, y, 4) + ((x + y) % 2 ? 0.015f : -0.015f));
    }
    if (pattern == "stone") {
        const int bh = w / 2, bw = w / 2;
        const int row = y / bh;
        const int off = (row % 2) * bw / 2;
        // Odd rows shift by half a block, and wrapping keeps a block cut by the edge whole. At w =
        // 64, x = 48..63 and x = 0..15 in row 1 both land in column 0, so they share one tint.
        const int col = Wrap(x + off, w) / bw;
        const int bx = Wrap(x + off, w) % bw, by = y % bh;
        const float g = w * 0.02f;
        if (bx < g || bx >= bw - g || by < g || by >= bh - g) return base.Shade(0.7f);
        float f = 1 + (static_cast<int>(Hash(row, col, 5) % 13) - 6) * 0.012f + 0.03f * Grain(x, y, 6);
        if (bx < g + line || by < g + line) f *= 1.07f;
        return base.Shade(f);
    }
    return base.Shade(1 + 0.02f * Grain(x, y, 7));  // plain
}

// Short blades and a few flowers over the grass face, wrapped at the edges.
void GrassBlades(Image& img, Rgba base, int w) {
    const int blades = w * w / 250;
    for (int i = 0; i < blades; ++i) {
        int x = static_cast<int>(Hash(i, 11) % w), y = static_cast<int>(Hash(i, 12) % w);
        int len = std::max(2, static_cast<int>(w * (0.04f + (Hash(i, 13) % 100) / 2500.0f)));
        Rgba c = base.Shade(i % 3 == 0 ? 1.25f : 0.75f);
        for (int k = 0; k < len; ++k) {
            // Leans one pixel sideways for every three steps up, left or right by the blade's
            // hash.
            int lean = (Hash(i, 14) % 2 ? 1 : -1) * k / 3;
            img.Blend(Wrap(x + lean, w), Wrap(y - k, w), c, 1.0f - 0.5f * k / len);
        }
    }
    // Flowers stay clear of the edges so they are never cut by the wrap.
    const Rgba petals[] = {{255, 244, 160, 255}, {255, 255, 255, 255}};
    // Petals reach 2.3 r from the flower's centre, about 0.046 w, which fits inside the 0.1 w
    // margin.
    const float r = w * 0.02f, margin = w * 0.1f;
    for (uint32_t i = 0; i < 2; ++i) {
        float cx = margin + static_cast<float>(Hash(i, 21) % static_cast<uint32_t>(w - 2 * margin));
        float cy = margin + static_cast<float>(Hash(i, 22) % static_cast<uint32_t>(w - 2 * margin));
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            img.FillCircle(cx + dx * r * 1.3f, cy + dy * r * 1.3f, r, petals[i]);
        img.FillCircle(cx, cy, r * 0.8f, {240, 180, 60, 255});
    }
}

Rgba BaseOf(std::string_view pattern) {
    for (const Pattern& p : kPatterns)
        if (pattern == p.name) return p.base;
    return kPatterns[std::size(kPatterns) - 1].base;
}

}  // namespace

bool TilePainter::IsPattern(std::string_view name) {
    for (const Pattern& p : kPatterns)
        if (name == p.name) return true;
    return false;
}

std::string TilePainter::PatternList() {
    std::string out;
    for (const Pattern& p : kPatterns) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out;
}

Image TilePainter::Paint(const TileSpec& spec, int w) {
    const Rgba base = spec.color.value_or(BaseOf(spec.pattern));
    const int front = w / 2 * spec.level;
    Image img(w, w + front);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, PatternPixel(spec.pattern, base, x, y, w));
    if (spec.pattern == "grass") GrassBlades(img, base, w);
    // Flat tiles leave before the rim, which would otherwise draw a line between neighbours.
    if (spec.level == 0) return img;

    // A raised tile: rim the top face so the block edge shows against neighbours at other heights.
    const int rim = std::max(1, w / 50);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (x < rim || y < rim || x >= w - rim)
                img.Set(x, y, img.At(x, y).Shade(0.8f));
            else if (y >= w - rim)
                img.Set(x, y, img.At(x, y).Shade(1.12f));

    // Grass banks show earth; other sides carry their own pattern in shadow.
    const bool earth = spec.pattern == "grass";
    const Rgba side = spec.side.value_or(earth ? Rgba{155, 112, 71, 255} : base.Shade(0.66f));
    // Both arms views: a text literal against the std::string would make a temporary string.
    const std::string_view sidePattern = earth ? std::string_view("plain") : std::string_view(spec.pattern);
    const int level = w / 2;
    for (int y = 0; y < front; ++y) {
        const int ly = y % level;
        // Darkens steadily from 1 at the top row to just above 0.86 at the bottom.
        const float depth = 1.0f - 0.14f * y / std::max(1, front);
        for (int x = 0; x < w; ++x) {
            Rgba c = PatternPixel(sidePattern, side, x, (w + y) % w, w).Shade(depth);
            // At w = 100, rim is 2 and level is 50: rows 0 and 1 are lightened, rows 50 and 51
            // darkened. The side shade below multiplies on top of this.
            if (ly < rim) c = c.Shade(y < rim ? 1.25f : 0.7f);  // lip at the top, a seam per level
            if (x < rim || x >= w - rim) c = c.Shade(0.85f);
            img.Set(x, w + y, c);
        }
    }
    return img;
}

}  // namespace assetbake
