/*
 * Holds images in two forms: file textures, which take only their size from the PNG header, and
 * run-time textures, which own their pixels. At static initialisation it registers a loader that
 * finds a ".png" file and reads its header, and a hook that empties the list of run-time textures.
 * Create adds to that list and hands out plain pointers, so those pointers end with the next
 * reset. Pixel writes raise a revision counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Being local to the function, the list is built on first use, whatever order static initialisers
// run in.
std::vector<std::unique_ptr<Texture>>& RuntimeTextures() {
    // Never destroyed: objects torn down at exit may still point at them.
    static auto& list = *new std::vector<std::unique_ptr<Texture>>;
    return list;
}

uint8_t Byte(float v) {
    // Clamping keeps out-of-range colours from wrapping round in the byte, and halves round up:
    // 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Needs four readable bytes from at on; the caller checks the length. Each goes through uint8_t
// first, since a signed char of 0x80 or more would spread its sign over the higher bits. Bytes 00
// 00 01 00 give 256.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

const bool kRegistered = [] {
    World::AddResetHook([] { RuntimeTextures().clear(); });
    Resources::RegisterLoader<Texture>({".png"}, [](const std::string& path) -> std::unique_ptr<Texture> {
        std::string file = Resources::FindFile(path, {".png"});
        if (file.empty()) return nullptr;  // Resources reports the missing path
        return Texture::LoadPng(file);
    });
    return true;
}();

}  // namespace

Texture::Texture(int width, int height, std::string file)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), file_(std::move(file)) {}

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    const uint8_t px[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
    // Widening to size_t before multiplying keeps the byte count from overflowing int on large
    // images.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + i);
}

Texture* Texture::Create(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) {
        Log::Error("Texture: size must be positive");
        return nullptr;
    }
    RuntimeTextures().push_back(std::make_unique<Texture>(width, height, fill));
    return RuntimeTextures().back().get();
}

Color Texture::GetPixel(int x, int y) const {
    // File textures have no pixels here, so they read as clear at every position.
    if (!hasPixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (!hasPixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
    ++revision_;
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
    // A 2 x 3 texture needs exactly 24 bytes.
    if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) return false;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
}

bool Texture::ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Signature, then the IHDR chunk: length 13, type, width and height big-endian.
    if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(kSignature, 8)) return false;
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return false;
    uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // Larger values would turn negative in the int results, which are written only once all checks
    // have passed.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::unique_ptr<Texture> Texture::LoadPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Texture: cannot read \"" + file + "\"");
        return nullptr;
    }
    char head[24] = {};
    in.read(head, sizeof head);
    int w = 0, h = 0;
    // A file shorter than the header is passed on with its real length, so it fails the length
    // check. Nothing past these 24 bytes is read.
    if (!ReadPngSize(std::string_view(head, static_cast<size_t>(in.gcount())), w, h)) {
        Log::Error("Texture: not a PNG image: \"" + file + "\"");
        return nullptr;
    }
    return std::make_unique<Texture>(w, h, file);
}

}  // namespace engine
