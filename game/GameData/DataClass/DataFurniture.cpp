/*
 * Lists the furniture columns, two texts and seventeen numbers, in column order. Add derives the
 * member and setter names used for lookups from the column string alone, not from the pointers
 * beside it, so string and pointers have to be kept in step by hand.
 */
#include "game/GameData/DataClass/DataFurniture.h"

void DataFurnitureRow::Describe(DataRowFields<DataFurnitureRow>& f) {
    f.Text("Name", &DataFurnitureRow::_Name, &DataFurnitureRow::Set_Name);
    // Lower-case i, unlike the IconName column of cats, items and rewards; lookups are
    // case-sensitive, so only _iconName and Set_iconName find this field.
    f.Text("iconName", &DataFurnitureRow::_iconName, &DataFurnitureRow::Set_iconName);
    f.Int("FntType", &DataFurnitureRow::_FntType, &DataFurnitureRow::Set_FntType);
    f.Int("OpenConditionID", &DataFurnitureRow::_OpenConditionID, &DataFurnitureRow::Set_OpenConditionID);
    // The casing is part of the key: FindMember and FindWriter return null for any other spelling.
    f.Int("BuyCostiD", &DataFurnitureRow::_BuyCostiD, &DataFurnitureRow::Set_BuyCostiD);
    f.Int("MaxGrade", &DataFurnitureRow::_MaxGrade, &DataFurnitureRow::Set_MaxGrade);
    f.Int("UpgradeCostID1", &DataFurnitureRow::_UpgradeCostID1, &DataFurnitureRow::Set_UpgradeCostID1);
    f.Int("UpgradeCostID2", &DataFurnitureRow::_UpgradeCostID2, &DataFurnitureRow::Set_UpgradeCostID2);
    f.Int("UpgradeCostID3", &DataFurnitureRow::_UpgradeCostID3, &DataFurnitureRow::Set_UpgradeCostID3);
    f.Int("UpgradeCostID4", &DataFurnitureRow::_UpgradeCostID4, &DataFurnitureRow::Set_UpgradeCostID4);
    f.Int("UpgradeCostID5", &DataFurnitureRow::_UpgradeCostID5, &DataFurnitureRow::Set_UpgradeCostID5);
    f.Int("UpgradeCostID6", &DataFurnitureRow::_UpgradeCostID6, &DataFurnitureRow::Set_UpgradeCostID6);
    // FindMember first tries the field after its last match, so lines in column order save a scan
    // of the list. A line out of order is still found, only more slowly.
    f.Int("FurniturePos1", &DataFurnitureRow::_FurniturePos1, &DataFurnitureRow::Set_FurniturePos1);
    f.Int("FurniturePos2", &DataFurnitureRow::_FurniturePos2, &DataFurnitureRow::Set_FurniturePos2);
    f.Int("FurniturePos3", &DataFurnitureRow::_FurniturePos3, &DataFurnitureRow::Set_FurniturePos3);
    f.Int("FightPosID1", &DataFurnitureRow::_FightPosID1, &DataFurnitureRow::Set_FightPosID1);
    f.Int("FightPosID2", &DataFurnitureRow::_FightPosID2, &DataFurnitureRow::Set_FightPosID2);
    f.Int("FightPosID3", &DataFurnitureRow::_FightPosID3, &DataFurnitureRow::Set_FightPosID3);
    f.Int("involveCatID", &DataFurnitureRow::_involveCatID, &DataFurnitureRow::Set_involveCatID);
}

template class DataTable<DataFurnitureRow>;
