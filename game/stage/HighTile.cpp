/*
 * Fills a raised tile's level from its "high" property and hands back the read's result.
 */
#include "game/stage/HighTile.h"

#include "engine/render/TileRegistry.h"

REGISTER_TILE(HighTile, "HighTile")

bool HighTile::ReadProperties(engine::ReadContext& ctx) {
    return properties().Read("high", high, ctx);
}
