/*
 * A colour value with constexpr arithmetic, plus the codec that lets component fields hold one;
 * packing and text conversion clamp channels, the operators here do not.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/resources/FieldCodec.h"

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // Exact float comparison, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
    // Alpha is multiplied too, so tinting with a half-transparent colour halves the opacity.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // A t outside 0..1 extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
    }

    // "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
    static bool FromHex(std::string_view hex, Color& out);
    std::string ToHex(bool withAlpha = false) const;
    uint32_t ToRGBA32() const;  // 0xRRGGBBAA

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so halfway from clear to white is (0.5, 0.5, 0.5, 0.5), a
    // grey.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
};

// Authored as "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, ReadContext& ctx);
};

}  // namespace engine
