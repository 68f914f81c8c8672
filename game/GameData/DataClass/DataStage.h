/*
 * Defines the stage row and its table. Four columns are points, which exist in three forms:
 * "12_-3" in a CSV cell, {"x":12,"y":-3} in the table text, and a Vector2 in the row. The setters
 * take the first form, while the table text reader assigns x and y one by one and bypasses them.
 * Whole numbers and the direction text are stored as given.
 */
#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A stage: start, map pieces, limits, target kind, time and reward.
class DataStageRow : public DataRow {
public:
    const std::string& Direction() const { return _Direction; }
    engine::Vector2 StartPoint() const { return _StartPoint; }
    int FloorMapID() const { return _FloorMapID; }
    int HighMapID() const { return _HighMapID; }
    int ObjcetSector() const { return _ObjcetSector; }
    engine::Vector2 LimitLeftDown() const { return _LimitLeftDown; }
    engine::Vector2 LimitRightUp() const { return _LimitRightUp; }
    int TagetType() const { return _TagetType; }
    int StageTime() const { return _StageTime; }
    int TargetDataID() const { return _TargetDataID; }
    engine::Vector2 TargetReturn() const { return _TargetReturn; }
    int TargetReturnValue() const { return _TargetReturnValue; }
    int RewardID() const { return _RewardID; }

    void Set_Direction(const std::string& value) { _Direction = value; }
    // Takes the cell's text rather than a point, because the field list passes point columns to
    // their writer as strings.
    void Set_StartPoint(const std::string& value) { _StartPoint = StrToVec2(value); }
    void Set_FloorMapID(int value) { _FloorMapID = value; }
    void Set_HighMapID(int value) { _HighMapID = value; }
    void Set_ObjcetSector(int value) { _ObjcetSector = value; }
    void Set_LimitLeftDown(const std::string& value) { _LimitLeftDown = StrToVec2(value); }
    void Set_LimitRightUp(const std::string& value) { _LimitRightUp = StrToVec2(value); }
    void Set_TagetType(int value) { _TagetType = value; }
    void Set_StageTime(int value) { _StageTime = value; }
    void Set_TargetDataID(int value) { _TargetDataID = value; }
    void Set_TargetReturn(const std::string& value) { _TargetReturn = StrToVec2(value); }
    void Set_TargetReturnValue(int value) { _TargetReturnValue = value; }
    void Set_RewardID(int value) { _RewardID = value; }

    // Must stay a member of the class: it takes the addresses of protected fields.
    static void Describe(DataRowFields<DataStageRow>& f);

protected:
    std::string _Direction;
    engine::Vector2 _StartPoint;
    // Zero is what a row gets when its table text omits the member.
    int _FloorMapID = 0;
    int _HighMapID = 0;
    int _ObjcetSector = 0;
    engine::Vector2 _LimitLeftDown;
    engine::Vector2 _LimitRightUp;
    int _TagetType = 0;
    int _StageTime = 0;
    int _TargetDataID = 0;
    engine::Vector2 _TargetReturn;
    int _TargetReturnValue = 0;
    int _RewardID = 0;
};

// The matching instantiation is in DataStage.cpp.
extern template class DataTable<DataStageRow>;

class DataStage : public DataTable<DataStageRow> {};
