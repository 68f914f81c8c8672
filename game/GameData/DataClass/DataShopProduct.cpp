/*
 * Maps the shop product columns, two texts followed by five whole numbers, to members and setters,
 * and instantiates the table class.
 */
#include "game/GameData/DataClass/DataShopProduct.h"

void DataShopProductRow::Describe(DataRowFields<DataShopProductRow>& f) {
    f.Text("Name", &DataShopProductRow::_Name, &DataShopProductRow::Set_Name);
    f.Text("IconName", &DataShopProductRow::_IconName, &DataShopProductRow::Set_IconName);
    f.Int("PublishType", &DataShopProductRow::_PublishType, &DataShopProductRow::Set_PublishType);
    f.Int("Order", &DataShopProductRow::_Order, &DataShopProductRow::Set_Order);
    f.Int("ButtonType", &DataShopProductRow::_ButtonType, &DataShopProductRow::Set_ButtonType);
    // Each name also yields the table text's member and the writer name: "CostID" gives "_CostID"
    // and "Set_CostID".
    f.Int("CostID", &DataShopProductRow::_CostID, &DataShopProductRow::Set_CostID);
    f.Int("RewardID", &DataShopProductRow::_RewardID, &DataShopProductRow::Set_RewardID);
}

template class DataTable<DataShopProductRow>;
