/*
 * Registers the reward columns, two texts and three numbers, pairing each name with its field and
 * setter, and instantiates the table once.
 */
#include "game/GameData/DataClass/DataReward.h"

void DataRewardRow::Describe(DataRowFields<DataRewardRow>& f) {
    f.Text("Name", &DataRewardRow::_Name, &DataRewardRow::Set_Name);
    f.Text("IconName", &DataRewardRow::_IconName, &DataRewardRow::Set_IconName);
    f.Int("RewardType", &DataRewardRow::_RewardType, &DataRewardRow::Set_RewardType);
    f.Int("Value1", &DataRewardRow::_Value1, &DataRewardRow::Set_Value1);
    f.Int("Value2", &DataRewardRow::_Value2, &DataRewardRow::Set_Value2);
}

template class DataTable<DataRewardRow>;
