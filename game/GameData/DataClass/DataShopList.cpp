/*
 * Lists the shop list row's columns, one text and seven whole numbers, and instantiates its table
 * class.
 */
#include "game/GameData/DataClass/DataShopList.h"

void DataShopListRow::Describe(DataRowFields<DataShopListRow>& f) {
    f.Text("Name", &DataShopListRow::_Name, &DataShopListRow::Set_Name);
    f.Int("ProductType", &DataShopListRow::_ProductType, &DataShopListRow::Set_ProductType);
    // ProductNo1 to ProductNo6 are the fourth to ninth CSV columns, after ID, Name and
    // ProductType; reordering these calls makes files in the present order fail the header check.
    f.Int("ProductNo1", &DataShopListRow::_ProductNo1, &DataShopListRow::Set_ProductNo1);
    f.Int("ProductNo2", &DataShopListRow::_ProductNo2, &DataShopListRow::Set_ProductNo2);
    f.Int("ProductNo3", &DataShopListRow::_ProductNo3, &DataShopListRow::Set_ProductNo3);
    f.Int("ProductNo4", &DataShopListRow::_ProductNo4, &DataShopListRow::Set_ProductNo4);
    f.Int("ProductNo5", &DataShopListRow::_ProductNo5, &DataShopListRow::Set_ProductNo5);
    f.Int("ProductNo6", &DataShopListRow::_ProductNo6, &DataShopListRow::Set_ProductNo6);
}

template class DataTable<DataShopListRow>;
