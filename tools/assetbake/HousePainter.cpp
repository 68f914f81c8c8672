/*
 * Draws a room wall, a roof or a window pixel by pixel from three colours. Each painter works back
 * to front on a fresh image, so later fills cover earlier ones and the order of the steps is part
 * of the picture. Sizes are mostly fractions of the width or height, with lower limits on several
 * so that small images keep visible detail.
 */
#include "tools/assetbake/HousePainter.h"

#include <algorithm>
#include <cmath>

namespace assetbake {

namespace {

// Expects t from 0 to 1 so the result stays within a byte; the 0.5 rounds. 200 toward 100 at t =
// 0.25 gives 175.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// x1 and y1 are exclusive, and the rectangle is clipped to the image, so callers may pass edges
// outside it.
void FillRect(Image& img, int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) img.Set(x, y, c);
}

// Row 0 is the top. Wallpaper with soft stripes and dots, a rail, panelled wainscot, planks.
Image Room(const HouseSpec& s, int w, int h) {
    Image img(w, h);
    const int floorTop = h - h / 9;
    const int railY = floorTop - h * 3 / 10;
    const int stripe = std::max(8, w / 24);
    for (int y = 0; y < railY; ++y)
        for (int x = 0; x < w; ++x) {
            const bool band = (x / stripe) % 2 == 0;
            Rgba c = band ? s.color : Mix(s.color, s.accent, 0.18f);
            // Small flowers on the light bands.
            const int cx = (x / stripe) * stripe + stripe / 2, cy = ((y / stripe) * stripe) + stripe / 2;
            // Distance to the centre of the square cell; with stripe = 20 a flower has a radius of
            // 3.2, in every other cell of a light band.
            const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
            if (band && ((y / stripe) % 2 == 0) && d < stripe * 0.16f) c = Mix(s.color, s.accent, 0.55f);
            img.Set(x, y, c);
        }
    // Ceiling beam and the rail.
    FillRect(img, 0, 0, w, h / 30 + 2, s.floor.Shade(0.72f));
    FillRect(img, 0, railY - h / 60 - 2, w, railY + h / 60 + 2, s.accent.Shade(0.78f));
    // Wainscot panels.
    const Rgba wain = Mix(s.accent, Rgba{255, 255, 255, 255}, 0.35f);
    FillRect(img, 0, railY + h / 60 + 2, w, floorTop, wain);
    const int panel = std::max(16, w / 8);
    // With w = 480 a cell is 60 wide: the first panel spans 10 to 50 and the next starts at 70.
    for (int px = panel / 6; px + panel * 5 / 6 < w; px += panel) {
        const int x0 = px, x1 = px + panel * 4 / 6;
        const int y0 = railY + h / 25, y1 = floorTop - h / 30;
        FillRect(img, x0, y0, x1, y0 + 2, wain.Shade(0.82f));
        FillRect(img, x0, y1 - 2, x1, y1, wain.Shade(1.08f));
        FillRect(img, x0, y0, x0 + 2, y1, wain.Shade(0.82f));
        FillRect(img, x1 - 2, y0, x1, y1, wain.Shade(1.08f));
    }
    // Baseboard and plank floor.
    FillRect(img, 0, floorTop - h / 70 - 2, w, floorTop, s.floor.Shade(0.6f));
    const int plankH = std::max(6, (h - floorTop) / 3);
    for (int y = floorTop; y < h; ++y) {
        const int row = (y - floorTop) / plankH;
        for (int x = 0; x < w; ++x) {
            // Odd rows shift by half a board, so end joints do not line up: for w = 480 boards are
            // 96 long and the shift is 48.
            const int offset = (row % 2) * (w / 10);
            const bool seam = ((x + offset) % (w / 5)) < 2 || (y - floorTop) % plankH == 0;
            const float grain = 0.94f + 0.06f * std::sin((x + row * 37) * 0.09f);
            img.Set(x, y, seam ? s.floor.Shade(0.7f) : s.floor.Shade(grain));
        }
    }
    return img;
}

// A gable of scalloped shingle rows, with trim along the eaves and a round attic window.
Image Roof(const HouseSpec& s, int w, int h) {
    Image img(w, h);
    const float cx = w * 0.5f;
    const int row = std::max(10, h / 9);
    for (int y = 0; y < h; ++y) {
        // Half the gable's width at this row, from almost nothing at the top to cx at the bottom;
        // pixels beyond it are left untouched.
        const float half = cx * (static_cast<float>(y) + 1) / h;
        for (int x = 0; x < w; ++x) {
            const float dx = std::abs(x + 0.5f - cx);
            if (dx > half) continue;
            const int r = y / row;
            const int tile = std::max(8, row);
            const int lx = (x + (r % 2) * tile / 2) % tile;
            const float arc = std::abs(lx - tile * 0.5f) / (tile * 0.5f);
            // The edge line is two pixels thick at a shingle's middle, one further out and none at
            // its joint: for row = 10 the limit rises from 7 to 9, which y % row cannot exceed.
            const bool edge = (y % row) > row - 3 + static_cast<int>(arc * arc * 2);
            // Three shade factors, 0.9, 0.96 and 1.02, cycle from shingle to shingle along a row.
            Rgba c = s.color.Shade(0.9f + 0.12f * ((r * 7 + (x + (r % 2) * tile / 2) / tile) % 3) / 2.0f);
            if (edge) c = s.color.Shade(0.68f);
            // Trim along both slopes.
            if (half - dx < row * 0.45f) c = s.accent;
            img.Set(x, y, c);
        }
    }
    // Attic window: a round pane with a cross.
    const float wy = h * 0.58f, wr = h * 0.13f;
    // The larger disc goes first; what the pane leaves uncovered is its 6-pixel rim.
    img.FillCircle(cx, wy, wr + 6, s.accent);
    img.FillCircle(cx, wy, wr, Rgba{255, 226, 150, 255});
    FillRect(img, static_cast<int>(cx) - 2, static_cast<int>(wy - wr), static_cast<int>(cx) + 2,
             static_cast<int>(wy + wr), s.accent);
    FillRect(img, static_cast<int>(cx - wr), static_cast<int>(wy) - 2, static_cast<int>(cx + wr),
             static_cast<int>(wy) + 2, s.accent);
    return img;
}

// A window at dusk: sky gradient panes, a frame with a cross bar, curtains tied to the sides.
Image Window(const HouseSpec& s, int w, int h) {
    Image img(w, h);
    const int frame = std::max(6, w / 14);
    FillRect(img, 0, 0, w, h, s.accent);
    for (int y = frame; y < h - frame; ++y) {
        const float t = static_cast<float>(y - frame) / std::max(1, h - 2 * frame);
        const Rgba sky = Mix(s.color, Rgba{255, 214, 170, 255}, t * 0.8f);
        for (int x = frame; x < w - frame; ++x) img.Set(x, y, sky);
    }
    // A moon and two stars.
    img.FillCircle(w * 0.68f, h * 0.26f, w * 0.09f, Rgba{255, 246, 200, 255});
    img.FillCircle(w * 0.3f, h * 0.2f, w * 0.02f, Rgba{255, 255, 230, 255});
    img.FillCircle(w * 0.45f, h * 0.36f, w * 0.015f, Rgba{255, 255, 230, 255});
    FillRect(img, w / 2 - frame / 2, 0, w / 2 + frame / 2, h, s.accent);
    FillRect(img, 0, h / 2 - frame / 2, w, h / 2 + frame / 2, s.accent);
    // Curtains, narrowing to their ties.
    for (int y = 0; y < h; ++y) {
        const float t = static_cast<float>(y) / h;
        // For w = 200 a curtain is 40 wide at the top, 16 a little below the middle and about 32
        // at the bottom.
        const float width = w * (0.2f - 0.12f * std::sin(t * 3.14159f * 0.9f));
        for (int x = 0; x < static_cast<int>(width); ++x) {
            const Rgba c = s.floor.Shade(((x / 5) % 2) ? 0.92f : 1.0f);
            img.Set(x, y, c);
            img.Set(w - 1 - x, y, c);
        }
    }
    // Sill.
    FillRect(img, 0, h - frame * 3 / 2, w, h, s.accent.Shade(0.8f));
    return img;
}

}  // namespace

bool HousePainter::IsPart(std::string_view name) {
    return name == "room" || name == "roof" || name == "window";
}

// Any other name falls through to the room, so unknown names have to be caught with IsPart
// beforehand.
Image HousePainter::Paint(const HouseSpec& spec, int width, int height) {
    if (spec.part == "roof") return Roof(spec, width, height);
    if (spec.part == "window") return Window(spec, width, height);
    return Room(spec, width, height);
}

}  // namespace assetbake
