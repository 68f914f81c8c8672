#pragma once
#include "engine/core/Vector3.h"

// What an item's smell reaches: a lobby cat implements it and walks to where the smell comes from.
class ItemSmeller {
public:
    virtual ~ItemSmeller() = default;
    virtual void SmellFlavor(int foodID, int value, engine::Vector3 targetPos) = 0;
};
