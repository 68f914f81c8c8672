#pragma once
#include <vector>

namespace assetbake {

// Shelf packing of sprite rectangles into one texture: tallest first, rows left to right, the
// texture as narrow as keeps it about square. Deterministic for the same input.
class AtlasPacker {
public:
    struct Size {
        int w = 0, h = 0;
    };
    struct Place {
        int x = 0, y = 0;
    };

    // Places every rectangle with `padding` free pixels around it; returns the texture size.
    static Size Pack(const std::vector<Size>& sizes, int padding, std::vector<Place>& out);
};

}  // namespace assetbake
