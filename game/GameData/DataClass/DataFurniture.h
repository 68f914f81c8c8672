/*
 * Holds one furniture row and names the table type over such rows. Everything but the two texts is
 * a plain int, the position columns included; points themselves are held by DataFurniturePosRow.
 * The setters fill a row through the pointers that Describe registers, and the rest of the game
 * reads it through the getters.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A piece of furniture: its resource, type, prices, seat and fight positions.
class DataFurnitureRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    // Getters are not registered in Describe, so renaming one affects its callers only. The names
    // used in table text come from the column strings.
    const std::string& iconName() const { return _iconName; }
    int FntType() const { return _FntType; }
    int OpenConditionID() const { return _OpenConditionID; }
    int BuyCostiD() const { return _BuyCostiD; }
    int MaxGrade() const { return _MaxGrade; }
    // The six upgrade costs have separate getters and no lookup by number, so a caller that holds
    // a grade has to choose the getter itself.
    int UpgradeCostID1() const { return _UpgradeCostID1; }
    int UpgradeCostID2() const { return _UpgradeCostID2; }
    int UpgradeCostID3() const { return _UpgradeCostID3; }
    int UpgradeCostID4() const { return _UpgradeCostID4; }
    int UpgradeCostID5() const { return _UpgradeCostID5; }
    int UpgradeCostID6() const { return _UpgradeCostID6; }
    int FurniturePos1() const { return _FurniturePos1; }
    int FurniturePos2() const { return _FurniturePos2; }
    int FurniturePos3() const { return _FurniturePos3; }
    int FightPosID1() const { return _FightPosID1; }
    int FightPosID2() const { return _FightPosID2; }
    int FightPosID3() const { return _FightPosID3; }
    int involveCatID() const { return _involveCatID; }

    // The setters store the value without a range check and touch no other field, so the columns
    // of a row can be written in any order.
    void Set_Name(const std::string& value) { _Name = value; }
    void Set_iconName(const std::string& value) { _iconName = value; }
    void Set_FntType(int value) { _FntType = value; }
    void Set_OpenConditionID(int value) { _OpenConditionID = value; }
    void Set_BuyCostiD(int value) { _BuyCostiD = value; }
    void Set_MaxGrade(int value) { _MaxGrade = value; }
    void Set_UpgradeCostID1(int value) { _UpgradeCostID1 = value; }
    void Set_UpgradeCostID2(int value) { _UpgradeCostID2 = value; }
    void Set_UpgradeCostID3(int value) { _UpgradeCostID3 = value; }
    void Set_UpgradeCostID4(int value) { _UpgradeCostID4 = value; }
    void Set_UpgradeCostID5(int value) { _UpgradeCostID5 = value; }
    void Set_UpgradeCostID6(int value) { _UpgradeCostID6 = value; }
    void Set_FurniturePos1(int value) { _FurniturePos1 = value; }
    void Set_FurniturePos2(int value) { _FurniturePos2 = value; }
    void Set_FurniturePos3(int value) { _FurniturePos3 = value; }
    void Set_FightPosID1(int value) { _FightPosID1 = value; }
    void Set_FightPosID2(int value) { _FightPosID2 = value; }
    void Set_FightPosID3(int value) { _FightPosID3 = value; }
    void Set_involveCatID(int value) { _involveCatID = value; }

    // Called by Get after it has added the ID column. A row must not list ID itself, or the column
    // would appear twice.
    static void Describe(DataRowFields<DataFurnitureRow>& f);

protected:
    std::string _Name;
    std::string _iconName;
    // Numbers start at 0 while the inherited _ID starts at -1, so a row that was never filled can
    // be told by its ID.
    int _FntType = 0;
    int _OpenConditionID = 0;
    int _BuyCostiD = 0;
    int _MaxGrade = 0;
    // A further cost takes a field, a getter, a setter and a line in Describe; without that line
    // the lookups do not know the column.
    int _UpgradeCostID1 = 0;
    int _UpgradeCostID2 = 0;
    int _UpgradeCostID3 = 0;
    int _UpgradeCostID4 = 0;
    int _UpgradeCostID5 = 0;
    int _UpgradeCostID6 = 0;
    int _FurniturePos1 = 0;
    int _FurniturePos2 = 0;
    int _FurniturePos3 = 0;
    int _FightPosID1 = 0;
    int _FightPosID2 = 0;
    int _FightPosID3 = 0;
    int _involveCatID = 0;
};

extern template class DataTable<DataFurnitureRow>;

class DataFurniture : public DataTable<DataFurnitureRow> {};
