#pragma once
#include "engine/render/TileBase.h"

// The tile kind of raised layers: every cell holding it stands at level `high`.
class HighTile : public engine::TileBase {
public:
    int high = 0;

    bool ReadProperties(engine::ReadContext& ctx) override;
};
