/*
 * Registers the cut table's two text columns and instantiates the table once.
 */
#include "game/GameData/DataClass/DataCut.h"

void DataCutRow::Describe(DataRowFields<DataCutRow>& f) {
    f.Text("Name", &DataCutRow::_Name, &DataCutRow::Set_Name);
    f.Text("Desc", &DataCutRow::_Desc, &DataCutRow::Set_Desc);
}

template class DataTable<DataCutRow>;
