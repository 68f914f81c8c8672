/*
 * Converts colours between floats, hex text, packed bytes and JSON. Output goes through Byte, and
 * both readers assign the result only once every channel has parsed, so a failed read leaves the
 * target as it was.
 */
#include "engine/render/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
uint32_t Byte(float v) {
    // Clamping first keeps values such as 1.2 within a byte; rounding turns 0.5 (127.5) into 128.
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

bool Color::FromHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha stays 1 when only six digits are given.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, so 128 / 255, which Byte turns back into 128.
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::string Color::ToHex(bool withAlpha) const {
    // Room for '#', eight digits and the terminator.
    char buf[10];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", Byte(r), Byte(g), Byte(b), Byte(a));
    else
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", Byte(r), Byte(g), Byte(b));
    return buf;
}

uint32_t Color::ToRGBA32() const {
    // Opaque (1, 0.5, 0) packs to 0xFF8000FF.
    return Byte(r) << 24 | Byte(g) << 16 | Byte(b) << 8 | Byte(a);
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>(), out)) return ctx.Error("expected a colour \"#rrggbb\"");
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ctx.Error("expected colour channels as numbers");
            if (!FieldCodec<float>::Read(j[i], ch[i], ctx)) return false;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    return ctx.Error("expected a colour \"#rrggbb\" or [r, g, b, a]");
}

}  // namespace engine
