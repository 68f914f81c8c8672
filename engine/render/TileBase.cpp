#include "engine/render/TileBase.h"

#include "engine/render/TileRegistry.h"

namespace engine {

// Tiles without a class are plain tiles.
REGISTER_TILE(TileBase, "")

}  // namespace engine
