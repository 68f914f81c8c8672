#pragma once
#include <string>
#include <string_view>

#include "tools/assetbake/ArtManifest.h"
#include "tools/assetbake/Image.h"

namespace assetbake {

// Floor and raised tile art drawn in code. Every pattern repeats with the tile's width, so
// neighbouring tiles meet without seams. A raised tile of level h is the top face (width x width)
// over a darker front face of width/2 pixels per level, with a line at each level so the height
// reads at a glance.
class TilePainter {
public:
    static bool IsPattern(std::string_view name);
    static std::string PatternList();  // "wood, tile, ..." for error lines

    static Image Paint(const TileSpec& spec, int width);
    // Where a sprite placed at its cell's centre must pin itself: the centre of the cell it stands
    // on, so the top face shows level * 0.5 tiles higher. (0, 0) is the bottom left.
    static double PivotY(int level) { return 0.5 / (1.0 + 0.5 * level); }
};

}  // namespace assetbake
