/*
 * Registers the game level columns, one text and two numbers, in column order and instantiates
 * their table once.
 */
#include "game/GameData/DataClass/DataGameLevel.h"

void DataGameLevelRow::Describe(DataRowFields<DataGameLevelRow>& f) {
    f.Text("Name", &DataGameLevelRow::_Name, &DataGameLevelRow::Set_Name);
    f.Int("TargetCount", &DataGameLevelRow::_TargetCount, &DataGameLevelRow::Set_TargetCount);
    f.Int("RewardID", &DataGameLevelRow::_RewardID, &DataGameLevelRow::Set_RewardID);
}

template class DataTable<DataGameLevelRow>;
