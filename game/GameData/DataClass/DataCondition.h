/*
 * Holds one condition row and names the table type over such rows. ConditionType and Value
 * together form the search key and RewardID is what a match yields, so a pair should occur in one
 * row only.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A condition, looked up by (ConditionType, Value), and the reward it gives.
class DataConditionRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    int ConditionType() const { return _ConditionType; }
    int Value() const { return _Value; }
    int RewardID() const { return _RewardID; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_ConditionType(int value) { _ConditionType = value; }
    void Set_Value(int value) { _Value = value; }
    void Set_RewardID(int value) { _RewardID = value; }

    static void Describe(DataRowFields<DataConditionRow>& f);

protected:
    std::string _Name;
    // The three numbers start at 0, so a row whose key columns were not written has the key (0,
    // 0).
    int _ConditionType = 0;
    int _Value = 0;
    int _RewardID = 0;
};

extern template class DataTable<DataConditionRow>;

class DataCondition : public DataTable<DataConditionRow> {};
