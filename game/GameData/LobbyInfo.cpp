/*
 * Builds the lobby's layout from the static tables and parts of the profile, then answers
 * questions about furniture and random places to stand. The constructor's order matters: it makes
 * one closed, blank entry per map row, opens the profile's maps, puts furniture into slots of open
 * maps and last previews the stage after clearStage. RandomFieldSpot picks an open map and one of
 * its slots, then passes that slot's sector ID to RandomOutFieldSpot, which reads the point from
 * the sector table. Bad input is logged and passed over, so one wrong entry does not stop the
 * build.
 */
#include "game/GameData/LobbyInfo.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StageInfo.h"
#include "game/GameData/StaticData.h"

namespace {

// Floor pieces up to this number double as lobby mini maps (piece / 100).
constexpr int kMiniMapPieceMax = 100099;
// Spots are numbered 0 to 9; this is the exclusive upper bound of the draw.
constexpr int kSpotCount = 10;
constexpr int kFntSpotFirst = 5;

}  // namespace

LobbyInfo::LobbyInfo(const GameData& data, const std::vector<int>& sectors,
                     const std::vector<FurnitureInfo>& fieldFntInfos,
                     const std::vector<CatInfo>& baseCatInfos, int clearStage)
    : rangeFntInfo(&fieldFntInfos), catInfos(&baseCatInfos), data_(&data), sectors_(&sectors) {
    const auto& sectorColumns = DataRowFields<DataMapRow>::Get().fields();
    // With an ID and four sector columns, slots is 4 and each map gets five zeros: the open mark,
    // then slots 1 to 4.
    const size_t slots = sectorColumns.size() - 1;  // without the ID
    for (const DataMapRow& map : data.dataMap.list) {
        availableSectors.emplace_back(slots + 1, 0);
        std::vector<int>& ids = sectorIDs.emplace_back();
        // These IDs have no open mark in front, so slot s of availableSectors matches index s - 1
        // here.
        for (size_t c = 1; c < sectorColumns.size(); ++c) ids.push_back(map.*(sectorColumns[c].intField));
    }

    // Must run before the furniture loop, which turns away furniture on a map whose open mark is
    // still 0.
    for (int k : sectors) {
        maps.push_back(k);
        OpenSector(k);
    }

    for (const FurnitureInfo& f : fieldFntInfos) {
        // Map numbers start at 1. Without the lower bound, map 0 would pass the size test and
        // index before the first entry.
        const bool mapKnown = f.mapNum >= 1 && static_cast<size_t>(f.mapNum) <= availableSectors.size();
        if (!mapKnown || availableSectors[f.mapNum - 1][0] == 0) {
            engine::Log::Error("This Map is not Opened");
            continue;
        }
        std::vector<int>& slotsOfMap = availableSectors[f.mapNum - 1];
        // Slot 0 is the open mark, so sector number 0 must not get through or an instance ID would
        // overwrite the mark.
        if (f.sectorNum < 1 || static_cast<size_t>(f.sectorNum) >= slotsOfMap.size()) {
            engine::Log::Error("Wrong Sector Num");
            continue;
        }
        // The first piece of furniture keeps the slot; a later one is only logged, yet stays in
        // the profile's list, where SearchFntInfoByInstID still finds it.
        if (slotsOfMap[f.sectorNum] != 0)
            engine::Log::Error("This sector is not blank");
        else
            slotsOfMap[f.sectorNum] = f.instID;
    }

    // After clearing stage 7 the preview shows stage 8. Without such a row the mini maps, target
    // type and count keep their defaults.
    const int nextStage = clearStage + 1;
    const DataStageRow* stage = data.dataStage.FindID(nextStage);
    if (stage) {
        if (const DataFloorMapRow* floor = data.dataFloorMap.FindID(stage->FloorMapID())) {
            const auto& columns = DataRowFields<DataFloorMapRow>::Get().fields();
            for (size_t c = 1; c < columns.size(); ++c) {
                const int piece = floor->*(columns[c].intField);
                if (piece == 0) break;
                if (piece > kMiniMapPieceMax) continue;
                // Integer division groups pieces: 100012 and 100034 both give 1000, which is
                // listed once.
                const int mini = piece / 100;
                if (std::find(miniMapID.begin(), miniMapID.end(), mini) == miniMapID.end())
                    miniMapID.push_back(mini);
            }
        }
        nextTarget = static_cast<TargetType>(stage->TagetType());
        // A food stage shows the amount to return; other types show the number of target groups.
        if (nextTarget == TargetType::Food)
            targetCount = stage->TargetReturnValue();
        else
            // The lobby's preview reads the target row numbered like the stage.
            targetCount = StageInfo::CountTargets(data.dataTarget.FindID(nextStage));
    }

    // The story stages only: the tutorial and random stages share the table but are never "next".
    maxStage = static_cast<int>(std::count_if(
        data.dataStage.list.begin(), data.dataStage.list.end(),
        [](const DataStageRow& row) { return row._ID > 0 && row._ID < StaticData::tutorialStage1; }));
}

void LobbyInfo::OpenSector(int sectorNum) {
    if (sectors_ && !sectors_->empty()) {
        for (const auto& map : availableSectors) {
            if (map[0] == sectorNum) {
                engine::Log::Error("Same Num");
                return;
            }
        }
    }
    if (sectorNum < 1 || static_cast<size_t>(sectorNum) > availableSectors.size()) {
        engine::Log::Error("Wrong Sector Num");
        return;
    }
    // The mark is the map's own number: opening map 3 stores 3 in entry 2.
    availableSectors[sectorNum - 1][0] = sectorNum;
}

// The result points into the profile's list, so don't keep it across changes to that list.
const FurnitureInfo* LobbyInfo::SearchFntInfoByInstID(int instID) const {
    if (rangeFntInfo)
        for (const FurnitureInfo& f : *rangeFntInfo)
            if (f.instID == instID) return &f;
    engine::Log::Error("Something wrong");
    return nullptr;
}

bool LobbyInfo::IsThereFntInSector(int sectorNo) const {
    if (!rangeFntInfo) return false;
    return std::any_of(rangeFntInfo->begin(), rangeFntInfo->end(),
                       [sectorNo](const FurnitureInfo& f) { return f.sectorNum == sectorNo; });
}

engine::Vector2 LobbyInfo::RandomFieldSpot(int& sectorNo, int& spotNo) {
    // Without this check the redraw loop below would never end when every map is closed.
    const bool anyOpen = std::any_of(availableSectors.begin(), availableSectors.end(),
                                     [](const std::vector<int>& m) { return m[0] != 0; });
    if (!anyOpen) {
        // A profile always has a map open; without one there is nowhere to stand.
        engine::Log::Error("This Map is not Opened");
        sectorNo = 0;
        spotNo = 0;
        return {};
    }
    int index = 0;
    do {
        index = engine::Random::Range(0, static_cast<int>(availableSectors.size()));
    } while (availableSectors[index][0] == 0);

    // The size includes the open mark, so five entries give b from 1 to 4. The sector ID then sits
    // at b - 1.
    const int b = engine::Random::Range(1, static_cast<int>(availableSectors[index].size()));
    sectorNo = sectorIDs[index][b - 1];
    engine::Log::Info("sectorNo ; " + std::to_string(b));
    return RandomOutFieldSpot(sectorNo, spotNo, IsThereFntInSector(sectorNo));
}

engine::Vector2 LobbyInfo::RandomOutFieldSpot(int sectorNo, int& spotNo, bool isFnt) {
    // Drawn before the row is looked up, so spotNo is set even when the sector is missing and the
    // zero point is returned.
    spotNo = isFnt ? engine::Random::Range(kFntSpotFirst, kSpotCount) : engine::Random::Range(0, kSpotCount);
    const DataSectorRow* sector = data_ ? data_->dataSector.FindID(sectorNo) : nullptr;
    if (!sector) {
        engine::Log::Error("Can't Find sector " + std::to_string(sectorNo));
        return {};
    }
    const auto& spots = DataRowFields<DataSectorRow>::Get().fields();
    // Column 0 is the ID, so spot 7 is read from column 8.
    return sector->*(spots[1 + static_cast<size_t>(spotNo)].pointField);
}
