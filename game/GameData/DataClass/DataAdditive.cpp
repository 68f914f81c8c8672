/*
 * Registers the additive table's two text columns and holds the one explicit instantiation of its
 * table.
 */
#include "game/GameData/DataClass/DataAdditive.h"

void DataAdditiveRow::Describe(DataRowFields<DataAdditiveRow>& f) {
    f.Text("Name", &DataAdditiveRow::_Name, &DataAdditiveRow::Set_Name);
    f.Text("Desc", &DataAdditiveRow::_Desc, &DataAdditiveRow::Set_Desc);
}

template class DataTable<DataAdditiveRow>;
