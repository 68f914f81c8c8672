#pragma once
#include <string>
#include <string_view>

#include "tools/assetbake/Image.h"
#include "tools/assetbake/Rgba.h"

namespace assetbake {

// The lobby house's large pieces, drawn in code: a room's back wall with its wallpaper, wainscot
// and plank floor; the shingled roof; a curtained window.
struct HouseSpec {
    std::string part;                 // "room", "roof" or "window"
    Rgba color{240, 226, 200, 255};   // wallpaper, shingles or sky
    Rgba accent{214, 170, 130, 255};  // stripes and wainscot, roof trim, window frame
    Rgba floor{176, 120, 78, 255};    // planks, chimney, curtains
};

class HousePainter {
public:
    static bool IsPart(std::string_view name);
    static Image Paint(const HouseSpec& spec, int width, int height);
};

}  // namespace assetbake
