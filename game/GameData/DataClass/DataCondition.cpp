/*
 * Lists the condition columns, one text and three numbers, with their fields and setters, and
 * instantiates the table that the header declares extern.
 */
#include "game/GameData/DataClass/DataCondition.h"

void DataConditionRow::Describe(DataRowFields<DataConditionRow>& f) {
    f.Text("Name", &DataConditionRow::_Name, &DataConditionRow::Set_Name);
    f.Int("ConditionType", &DataConditionRow::_ConditionType, &DataConditionRow::Set_ConditionType);
    f.Int("Value", &DataConditionRow::_Value, &DataConditionRow::Set_Value);
    f.Int("RewardID", &DataConditionRow::_RewardID, &DataConditionRow::Set_RewardID);
}

template class DataTable<DataConditionRow>;
