#pragma once
#include "engine/resources/FieldCodec.h"

namespace engine {

// Where content sits in a rectangle: text in its box, children in a layout group.
enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 upper, 0.5 middle, 1 lower: measured down from the top, as text and layouts fill.
inline float AlignmentDown(Alignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

inline const EnumNames& AlignmentNames() {
    static const EnumNames names = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                    {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                    {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
    return names;
}

}  // namespace engine
