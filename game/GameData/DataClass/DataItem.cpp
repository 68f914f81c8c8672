/*
 * Registers the item columns, two texts and three numbers, pairing each name with its field and
 * setter, and instantiates the table once.
 */
#include "game/GameData/DataClass/DataItem.h"

void DataItemRow::Describe(DataRowFields<DataItemRow>& f) {
    f.Text("Name", &DataItemRow::_Name, &DataItemRow::Set_Name);
    f.Text("IconName", &DataItemRow::_IconName, &DataItemRow::Set_IconName);
    f.Int("Type", &DataItemRow::_Type, &DataItemRow::Set_Type);
    f.Int("LikeFlavorID", &DataItemRow::_LikeFlavorID, &DataItemRow::Set_LikeFlavorID);
    f.Int("LikeFlavorValue", &DataItemRow::_LikeFlavorValue, &DataItemRow::Set_LikeFlavorValue);
}

template class DataTable<DataItemRow>;
