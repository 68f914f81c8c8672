/*
 * Holds the padding of four sides and reads it from JSON, as a full array or as an object naming
 * some sides.
 */
#pragma once
#include "engine/resources/FieldCodec.h"

namespace engine {

// Padding inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Authored as [left, right, top, bottom] or {"left": 10, "top": 4}.
template <>
struct FieldCodec<RectOffset> {
    static bool Read(const Json& j, RectOffset& out, ReadContext& ctx) {
        // The order matches both the authored array and names below, so one index serves for value
        // and name.
        float* f[4] = {&out.left, &out.right, &out.top, &out.bottom};
        if (j.is_array()) {
            if (j.size() != 4) return ctx.Error("expected [left, right, top, bottom]");
            for (size_t i = 0; i < 4; ++i) {
                // Values are written as they are read, so sides before a bad entry have already
                // changed in out.
                if (!j[i].is_number()) return ctx.Error("expected numbers");
                *f[i] = j[i].get<float>();
            }
            return true;
        }
        if (j.is_object()) {
            static const char* names[4] = {"left", "right", "top", "bottom"};
            // Sides the object leaves out keep the value they had in out.
            for (auto it = j.begin(); it != j.end(); ++it) {
                int k = 0;
                while (k < 4 && it.key() != names[k]) ++k;
                // k reaches 4 only when no name matched.
                if (k == 4) return ctx.Error("unknown side '" + it.key() + "'");
                if (!it->is_number()) return ctx.Error("expected numbers");
                *f[k] = it->get<float>();
            }
            return true;
        }
        return ctx.Error("expected [left, right, top, bottom]");
    }
};

}  // namespace engine
