/*
 * Holds RGBA pixels, four bytes each, row by row, and does drawing, scaling and PNG encoding on
 * them. Colours are stored with straight alpha; only scaling converts to premultiplied colour and
 * back. Single-pixel reads and writes check their bounds, and drawing, copying and cropping go
 * through them, so shapes may hang over the edge. SDL does the stretching, format conversion and
 * encoding, often through short-lived surfaces that borrow a local byte buffer, which has to
 * outlive the surface.
 */
#include "tools/assetbake/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace assetbake {

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Signed distance to a rounded rectangle (negative inside).
float RoundRectDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    // q is measured from the inner rectangle left after shrinking by r. With hw = hh = 10 and r =
    // 4 the centre gives -6 - 4 = -10, and the square's corner gives sqrt(32) - 4, about 1.7, so
    // it lies outside.
    float qx = std::abs(px - cx) - (hw - r);
    float qy = std::abs(py - cy) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

SDL_Surface* WrapPremultiplied(const Image& img, std::vector<uint8_t>& buffer) {
    // SDL does not copy these pixels, so the caller's buffer must live as long as the returned
    // surface, which the caller frees.
    buffer = img.bytes();
    for (size_t i = 0; i < buffer.size(); i += 4) {
        int a = buffer[i + 3];
        // Premultiplying keeps the colour of transparent pixels from bleeding into their
        // neighbours when filtered. 200 at alpha 128 becomes 100.
        for (int c = 0; c < 3; ++c) buffer[i + c] = static_cast<uint8_t>((buffer[i + c] * a + 127) / 255);
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(buffer.data(), img.width(), img.height(), 32, img.width() * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

Image Unpremultiplied(SDL_Surface* s) {
    Image out = Image::FromSurface(s);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Rgba p = out.At(x, y);
            if (p.a == 0) {
                out.Set(x, y, {});
                continue;
            }
            auto un = [&](uint8_t c) {
                // Rounding on the way can leave a colour above its alpha, hence the limit. 100 at
                // alpha 128 comes back as 199.
                return static_cast<uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
            };
            out.Set(x, y, {un(p.r), un(p.g), un(p.b), p.a});
        }
    return out;
}

// One linear stretch step between premultiplied RGBA images.
Image StretchStep(const Image& premul, int w, int h) {
    std::vector<uint8_t> src = premul.bytes();
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), premul.width(), premul.height(), 32,
                                                         premul.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Image result;
    // A failed allocation or stretch leaves the result empty, which Scaled tests for.
    if (in && out && SDL_SoftStretchLinear(in, nullptr, out, nullptr) == 0) result = Image::FromSurface(out);
    SDL_FreeSurface(in);
    SDL_FreeSurface(out);
    return result;
}

// SDL_RWops that appends everything written to a string.
struct StringSink {
    static size_t Write(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
        auto* s = static_cast<std::string*>(ctx->hidden.unknown.data1);
        s->append(static_cast<const char*>(ptr), size * num);
        // SDL expects the number of objects written here, not bytes.
        return num;
    }
    static Sint64 Size(SDL_RWops* ctx) {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    }
    static Sint64 Seek(SDL_RWops* ctx, Sint64, int whence) {
        // The PNG writer only streams forward; report the end for position queries.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Size(ctx) : -1;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int Close(SDL_RWops* ctx) {
        SDL_FreeRW(ctx);
        return 0;
    }
};

}  // namespace

Image::Image(int width, int height, Rgba fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Rgba Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    // Also keeps oa above zero for the division below.
    if (sa <= 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Source-over for straight alpha: each colour is weighted by its own alpha and divided by the
    // combined one. White at half coverage over opaque black gives oa = 1 and 128.
    auto mix = [&](uint8_t s, uint8_t d) { return ToByte((s * sa + d * da * (1 - sa)) / oa); };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = ToByte(oa * 255);
}

void Image::Draw(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy));
}

void Image::Copy(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) Set(x + sx, y + sy, src.At(sx, sy));
}

Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) out.Set(sx, sy, At(x + sx, y + sy));
    return out;
}

bool Image::OpaqueBounds(int& x, int& y, int& w, int& h, uint8_t threshold) const {
    // Starts as an inverted box, so x1 stays -1 if no pixel passes; the outputs are then left
    // unchanged. Both ends are inclusive: columns 3 to 7 give a width of 5.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px)
            if (pixels_[(static_cast<size_t>(py) * width_ + px) * 4 + 3] > threshold) {
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
            }
    if (x1 < 0) return false;
    x = x0;
    y = y0;
    w = x1 - x0 + 1;
    h = y1 - y0 + 1;
    return true;
}

void Image::FillRoundRect(float x, float y, float w, float h, float radius, Rgba c) {
    if (w <= 0 || h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    float cx = x + w / 2, cy = y + h / 2;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            float d = RoundRectDistance(px + 0.5f, py + 0.5f, cx, cy, w / 2, h / 2, radius);
            // Pixel centres are tested, and the distance becomes coverage across a one-pixel band:
            // full at -0.5, half at 0, none at 0.5. Blend clamps the rest.
            Blend(px, py, c, 0.5f - d);
        }
}

void Image::FillCircle(float cx, float cy, float radius, Rgba c) {
    // A square whose corner radius is half its side is a circle; a radius of zero or less draws
    // nothing.
    FillRoundRect(cx - radius, cy - radius, radius * 2, radius * 2, radius, c);
}

void Image::Tint(Rgba tint, float saturation) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        float r = pixels_[i], g = pixels_[i + 1], b = pixels_[i + 2];
        float lum = 0.299f * r + 0.587f * g + 0.114f * b;
        // Moves each channel toward or away from its grey: 0 gives grey, 1 changes nothing, above
        // 1 strengthens the colour. Values may leave the byte range here, and ToByte clamps them.
        r = lum + (r - lum) * saturation;
        g = lum + (g - lum) * saturation;
        b = lum + (b - lum) * saturation;
        pixels_[i] = ToByte(r * tint.r / 255.0f);
        pixels_[i + 1] = ToByte(g * tint.g / 255.0f);
        pixels_[i + 2] = ToByte(b * tint.b / 255.0f);
        pixels_[i + 3] = ToByte(pixels_[i + 3] * tint.a / 255.0f);
    }
}

Image Image::Scaled(int w, int h) const {
    if (empty() || w <= 0 || h <= 0) return Image(std::max(w, 0), std::max(h, 0));
    if (w == width_ && h == height_) return *this;
    std::vector<uint8_t> buffer;
    SDL_Surface* s = WrapPremultiplied(*this, buffer);
    Image cur = FromSurface(s);
    SDL_FreeSurface(s);
    // A linear stretch reads only neighbouring pixels, so shrinking by more than half at once
    // would skip some. Each axis halves on its own: 100 to 10 goes 50, 25, 13, then 10.
    while (cur.width() > 2 * w || cur.height() > 2 * h) {
        int hw = cur.width() > 2 * w ? (cur.width() + 1) / 2 : cur.width();
        int hh = cur.height() > 2 * h ? (cur.height() + 1) / 2 : cur.height();
        cur = StretchStep(cur, hw, hh);
        if (cur.empty()) return Image(w, h);
    }
    cur = StretchStep(cur, w, h);
    if (cur.empty()) return Image(w, h);
    std::vector<uint8_t> raw = cur.bytes();
    SDL_Surface* done =
        SDL_CreateRGBSurfaceWithFormatFrom(raw.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    Image out = Unpremultiplied(done);
    SDL_FreeSurface(done);
    return out;
}

Image Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may exceed width * 4.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.pixels_.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::string Image::EncodePng(std::string& error) const {
    // SDL takes a non-const pointer, so this const method hands it a copy.
    std::vector<uint8_t> raw = pixels_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(raw.data(), width_, height_, 32, width_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return {};
    }
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = StringSink::Size;
    rw->seek = StringSink::Seek;
    rw->read = StringSink::Read;
    rw->write = StringSink::Write;
    rw->close = StringSink::Close;
    // The 1 makes SDL_image close rw, so it is not freed here. Failure clears any partial bytes,
    // since BakeArt takes an empty string as the sign of failure.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) {
        error = IMG_GetError();
        bytes.clear();
    }
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace assetbake
