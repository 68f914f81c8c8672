#pragma once
#include <cstdint>
#include <string_view>

namespace assetbake {

// One straight-alpha RGBA8 pixel.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba&) const = default;

    // "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
    static bool FromHex(std::string_view hex, Rgba& out) {
        if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
        uint8_t v[4] = {0, 0, 0, 255};
        for (size_t i = 1; i < hex.size(); i += 2) {
            int hi = Digit(hex[i]), lo = Digit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }

    // Each channel scaled by f (alpha kept), for shading a base colour.
    constexpr Rgba Shade(float f) const {
        auto s = [f](uint8_t c) {
            float v = c * f;
            return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5f);
        };
        return {s(r), s(g), s(b), a};
    }

private:
    static constexpr int Digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

}  // namespace assetbake
