/*
 * Makes empty lobby slot records and raises a piece's grade, marking it opened too.
 */
#include "game/profile/FurnitureInfo.h"

FurnitureInfo FurnitureInfo::EmptySlot(int mapIndex, int slot) {
    return FurnitureInfo(0, 0, mapIndex + 1, slot);
}

void FurnitureInfo::UpgradeFnt() {
    ++grade;
    isOpened = true;
}

void FurnitureInfo::OpenFurniture() {
    isOpened = true;
    ++grade;
}
