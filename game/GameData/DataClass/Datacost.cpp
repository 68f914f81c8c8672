/*
 * Binds a price row's two text and two integer columns to their fields and setters, and compiles
 * the table code.
 */
#include "game/GameData/DataClass/Datacost.h"

void DatacostRow::Describe(DataRowFields<DatacostRow>& f) {
    f.Text("Name", &DatacostRow::_Name, &DatacostRow::Set_Name);
    f.Text("IconName", &DatacostRow::_IconName, &DatacostRow::Set_IconName);
    f.Int("CostType", &DatacostRow::_CostType, &DatacostRow::Set_CostType);
    f.Int("Value", &DatacostRow::_Value, &DatacostRow::Set_Value);
}

template class DataTable<DatacostRow>;
