#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetbake/Rgba.h"

struct SDL_Surface;

namespace assetbake {

// A straight-alpha RGBA8 picture, row 0 at the top: what the painters draw into and the atlas is
// assembled from.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const std::vector<uint8_t>& bytes() const { return pixels_; }

    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Source-over of c with its alpha scaled by coverage (0..1); outside the image is ignored.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    // Source-over of a whole image with its top left at (x, y).
    void Draw(const Image& src, int x, int y);
    // Plain copy (no blending) with its top left at (x, y).
    void Copy(const Image& src, int x, int y);
    Image Crop(int x, int y, int w, int h) const;

    // Smallest rectangle holding every pixel with alpha above the threshold; false when none does.
    bool OpaqueBounds(int& x, int& y, int& w, int& h, uint8_t threshold = 0) const;

    // Antialiased shapes in pixel coordinates (pixel centres at +0.5).
    void FillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
    void FillCircle(float cx, float cy, float radius, Rgba c);

    // Colour of every pixel: saturation (0 grey .. 1 as is), then multiplied by tint, alpha included.
    void Tint(Rgba tint, float saturation = 1.0f);

    // Resampled by SDL's linear stretch on premultiplied pixels (no dark fringes), halving first for
    // large reductions so no source pixel is skipped.
    Image Scaled(int w, int h) const;

    // An RGBA copy of any SDL surface; empty when the conversion fails.
    static Image FromSurface(SDL_Surface* surface);
    // PNG file bytes through SDL_image; empty (with error set) on failure.
    std::string EncodePng(std::string& error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace assetbake
