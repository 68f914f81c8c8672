#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

// An image: its size and where its pixels come from. A texture loaded from a PNG knows only the
// file and the size from its header; decoding is the drawing backend's job. A texture made at run
// time carries its own RGBA8 pixels, row 0 at the top.
class Texture : public Asset {
public:
    Texture(int width, int height, std::string file);
    Texture(int width, int height, Color fill);

    // A run-time texture filled with one colour. The engine keeps it until World::Reset.
    static Texture* Create(int width, int height, Color fill = Color::white());

    int width() const { return width_; }
    int height() const { return height_; }
    // Full path of the image file; empty for run-time textures.
    const std::string& file() const { return file_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // RGBA8, width * height * 4 bytes, rows from the top; empty for file textures.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Pixel access for run-time textures, (0, 0) at the top left; out of range is ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Replaces all pixels; false (and nothing changes) when the size does not match.
    bool SetPixels(std::vector<uint8_t> rgba);
    // Goes up with every pixel change, so a backend knows when to upload again.
    uint32_t revision() const { return revision_; }

    // Width and height from a PNG's signature and IHDR chunk; false when the bytes are not a PNG.
    static bool ReadPngSize(std::string_view bytes, int& width, int& height);
    // A texture for a PNG file, or null (after one error line) when the file is missing or no PNG.
    static std::unique_ptr<Texture> LoadPng(const std::string& file);

private:
    int width_ = 0;
    int height_ = 0;
    std::string file_;
    std::vector<uint8_t> pixels_;
    uint32_t revision_ = 0;
};

}  // namespace engine
