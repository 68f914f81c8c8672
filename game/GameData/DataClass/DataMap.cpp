/*
 * Registers the map table's single number column and instantiates the table.
 */
#include "game/GameData/DataClass/DataMap.h"

void DataMapRow::Describe(DataRowFields<DataMapRow>& f) {
    f.Int("Sector1", &DataMapRow::_Sector1, &DataMapRow::Set_Sector1);
}

template class DataTable<DataMapRow>;
