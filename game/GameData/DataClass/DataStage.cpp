/*
 * Gives the stage table its thirteen columns after ID: one text, four points and eight whole
 * numbers, and instantiates the table class. The kind of call decides how a value is checked and
 * stored: Int expects a 32-bit integer, while Text and Point both hand their setter a string.
 */
#include "game/GameData/DataClass/DataStage.h"

void DataStageRow::Describe(DataRowFields<DataStageRow>& f) {
    f.Text("Direction", &DataStageRow::_Direction, &DataStageRow::Set_Direction);
    f.Point("StartPoint", &DataStageRow::_StartPoint, &DataStageRow::Set_StartPoint);
    f.Int("FloorMapID", &DataStageRow::_FloorMapID, &DataStageRow::Set_FloorMapID);
    f.Int("HighMapID", &DataStageRow::_HighMapID, &DataStageRow::Set_HighMapID);
    // The spelling is part of the file format: the CSV header and the table text must use it
    // unchanged.
    f.Int("ObjcetSector", &DataStageRow::_ObjcetSector, &DataStageRow::Set_ObjcetSector);
    f.Point("LimitLeftDown", &DataStageRow::_LimitLeftDown, &DataStageRow::Set_LimitLeftDown);
    f.Point("LimitRightUp", &DataStageRow::_LimitRightUp, &DataStageRow::Set_LimitRightUp);
    f.Int("TagetType", &DataStageRow::_TagetType, &DataStageRow::Set_TagetType);
    f.Int("StageTime", &DataStageRow::_StageTime, &DataStageRow::Set_StageTime);
    f.Int("TargetDataID", &DataStageRow::_TargetDataID, &DataStageRow::Set_TargetDataID);
    f.Point("TargetReturn", &DataStageRow::_TargetReturn, &DataStageRow::Set_TargetReturn);
    f.Int("TargetReturnValue", &DataStageRow::_TargetReturnValue, &DataStageRow::Set_TargetReturnValue);
    f.Int("RewardID", &DataStageRow::_RewardID, &DataStageRow::Set_RewardID);
}

template class DataTable<DataStageRow>;
