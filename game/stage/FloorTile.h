#pragma once
#include "engine/render/TileBase.h"

// The tile kind of floor layers: a plain tile, named so that maps can say which layers are floor.
class FloorTile : public engine::TileBase {};
