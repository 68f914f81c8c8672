#pragma once

// One piece of furniture the player owns, placed in the lobby or kept in the inventory. A plain
// record with no game includes, so every floor may use it (the repository's lobby layout does).
class FurnitureInfo {
public:
    int instID = 0;     // unique per owned piece, never reused
    int id = 0;         // DataFurniture row
    int mapNum = 0;     // lobby map from 1; 0 in the inventory
    int sectorNum = 0;  // slot within the map from 1; 0 in the inventory
    int grade = 0;      // 0 until opened
    bool isOpened = false;

    FurnitureInfo() = default;
    FurnitureInfo(int instID, int id, int mapNum, int sectorNum)
        : instID(instID), id(id), mapNum(mapNum), sectorNum(sectorNum) {}
    // A shop preview: not owned yet, so no instance, map or slot.
    explicit FurnitureInfo(int id) : id(id) {}
    // An empty lobby slot; the map is given as its zero-based index.
    static FurnitureInfo EmptySlot(int mapIndex, int slot) { return FurnitureInfo(0, 0, mapIndex + 1, slot); }

    void UpgradeFnt() {
        ++grade;
        isOpened = true;
    }
    void OpenFurniture() {
        isOpened = true;
        ++grade;
    }

    bool operator==(const FurnitureInfo&) const = default;
};
