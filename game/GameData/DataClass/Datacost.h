/*
 * Defines a price row, with its internal name, icon name, currency number and amount, and the
 * table type that stores such rows.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A price: the currency (CostType) and the amount.
class DatacostRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    const std::string& IconName() const { return _IconName; }
    int CostType() const { return _CostType; }
    int Value() const { return _Value; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_IconName(const std::string& value) { _IconName = value; }
    void Set_CostType(int value) { _CostType = value; }
    void Set_Value(int value) { _Value = value; }

    static void Describe(DataRowFields<DatacostRow>& f);

protected:
    std::string _Name;
    std::string _IconName;
    // Both numbers start at 0, so a row whose setters were not called reads as currency 0 and
    // amount 0, not as garbage.
    int _CostType = 0;
    int _Value = 0;
};

extern template class DataTable<DatacostRow>;

class Datacost : public DataTable<DatacostRow> {};
