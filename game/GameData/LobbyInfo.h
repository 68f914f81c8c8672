#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "game/foundation/TargetType.h"
#include "game/profile/CatInfo.h"
#include "game/profile/FurnitureInfo.h"

class GameData;

// The lobby's layout: which maps are open, what furniture stands in which map's sector, and a
// preview of the next story stage. Rebuilt each time the lobby starts.
class LobbyInfo {
public:
    int maxStage = 0;
    // Per map in table order: [0] the open mark (0 closed, else the map number), then one entry
    // per sector slot holding the instance ID of the furniture there (0 none).
    std::vector<std::vector<int>> availableSectors;
    // Per map: the DataSector ID of each slot.
    std::vector<std::vector<int>> sectorIDs;
    std::vector<int> maps;
    // The profile's own lists, not copies, so they follow its changes. Null before the first
    // build.
    const std::vector<FurnitureInfo>* rangeFntInfo = nullptr;
    const std::vector<CatInfo>* catInfos = nullptr;
    std::vector<int> miniMapID;
    TargetType nextTarget = TargetType::Default;
    int targetCount = 0;

    LobbyInfo() = default;
    // From the parts of the profile it reads; the lists must outlive the layout.
    LobbyInfo(const GameData& data, const std::vector<int>& sectors,
              const std::vector<FurnitureInfo>& fieldFntInfos, const std::vector<CatInfo>& baseCatInfos,
              int clearStage);

    // Marks map sectorNum as open, once.
    void OpenSector(int sectorNum);
    // Null (with an error line) when no placed furniture has the instance ID.
    const FurnitureInfo* SearchFntInfoByInstID(int instID) const;
    // A random spot in a random open map's sector.
    engine::Vector2 RandomFieldSpot(int& sectorNo, int& spotNo);
    // A random spot of DataSector row sectorNo; furniture takes the first five, so isFnt limits
    // the pick to the last five.
    engine::Vector2 RandomOutFieldSpot(int sectorNo, int& spotNo, bool isFnt);

private:
    bool IsThereFntInSector(int sectorNo) const;

    const GameData* data_ = nullptr;
    const std::vector<int>* sectors_ = nullptr;  // the profile's open maps
};
