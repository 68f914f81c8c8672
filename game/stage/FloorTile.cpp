/*
 * Registers FloorTile as a tile kind adding nothing to TileBase.
 */
#include "game/stage/FloorTile.h"

#include "engine/render/TileRegistry.h"

REGISTER_TILE(FloorTile, "FloorTile")
