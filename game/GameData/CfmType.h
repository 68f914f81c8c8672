#pragma once

// What a confirmation window shows. FurnitureShow to OpenSector and ArchiveCatChow are queued
// notices about a reward; the others are opened directly.
enum class CfmType : int {
    FurnitureShow = 0,
    CatShow = 1,
    UILevel = 2,
    OpenSector = 3,
    FullCatJelly = 4,
    MaxGradeFnt = 5,
    CatCfm = 6,
    ArchiveCatChow = 7,
    LackOkCatnip = 8,
};
