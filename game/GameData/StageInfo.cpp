#include "game/GameData/StageInfo.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/GameData/GameData.h"
#include "game/foundation/DirectionUtil.h"

namespace {

constexpr int kExtraCat = 2;
constexpr int kExtraCatCount = 3;
constexpr int kExtraSeconds = 15;

// A map row's pieces in column order, up to the first 0.
template <class Row>
std::vector<int> Pieces(const Row* row) {
    std::vector<int> out;
    if (!row) return out;
    const auto& fields = DataRowFields<Row>::Get().fields();
    for (size_t c = 1; c < fields.size(); ++c) {  // column 0 is the ID
        const int piece = row->*(fields[c].intField);
        if (piece == 0) break;
        out.push_back(piece);
    }
    return out;
}

}  // namespace

int StageInfo::CountTargets(const DataTargetRow* row) {
    if (!row) return 0;
    const auto& fields = DataRowFields<DataTargetRow>::Get().fields();
    int n = 0;
    // After the ID, groups of three: tile, A, B.
    for (size_t c = 1; c + 2 < fields.size(); c += 3, ++n)
        if (row->*(fields[c].pointField) == engine::Vector2{}) break;
    return n;
}

StageInfo::StageInfo(GameData& data, int No) : id(No) {
    if (const DataStageRow* stage = data.dataStage.FindID(No)) {
        direction = DirectionUtil::StringToDirection(stage->Direction());
        startPos = stage->StartPoint();
        limitLeftDown = stage->LimitLeftDown();
        limitRightUp = stage->LimitRightUp();

        const auto* floor = data.dataFloorMap.FindID(stage->FloorMapID());
        floorMap = Pieces(floor);
        highMap = Pieces(data.dataHighMap.FindID(stage->HighMapID()));
        objectMap = Pieces(data.dataObjectMap.FindID(stage->ObjcetSector()));

        const DataTargetRow* targets = data.dataTarget.FindID(stage->TargetDataID());
        // Without its floor or the targets it names a stage cannot be played or won; target row 0
        // names none (the random stages place their own).
        const std::string of = " for DataStage " + std::to_string(No);
        valid = true;
        if (!floor) {
            engine::Log::Error("Can't Find DataFloorMap " + std::to_string(stage->FloorMapID()) + of);
            valid = false;
        }
        if (!targets && stage->TargetDataID() != 0) {
            engine::Log::Error("Can't Find DataTarget " + std::to_string(stage->TargetDataID()) + of);
            valid = false;
        }
        const int n = CountTargets(targets);
        const auto& fields = DataRowFields<DataTargetRow>::Get().fields();
        for (int i = 0; i < n; ++i) {
            const size_t c = 1 + 3 * static_cast<size_t>(i);
            targetPoss.push_back(targets->*(fields[c].pointField));
            targetValuesA.push_back(targets->*(fields[c + 1].intField));
            targetValuesB.push_back(targets->*(fields[c + 2].intField));
        }

        targetReturnPos = stage->TargetReturn();
        targetReturnNum = stage->TargetReturnValue();
        stageTime = stage->StageTime();
        targetType = static_cast<TargetType>(stage->TagetType());
        rewardID = stage->RewardID();
    } else {
        engine::Log::Error("Can't Find stage " + std::to_string(No));
    }

    // The options were bought for the next stage, whatever it turns out to be.
    if (data.isThreeCat) {
        for (int i = 0; i < kExtraCatCount; ++i) data.inGameCatLst.push_back(kExtraCat);
        data.isThreeCat = false;
    }
    if (data.isTime) {
        stageTime += kExtraSeconds;
        data.isTime = false;
    }
    if (data.isSpeed) data.isSpeed = false;
}
