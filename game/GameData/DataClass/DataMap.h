/*
 * Holds one lobby map row, which is the inherited ID plus one sector number.
 */
#pragma once

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A lobby map and its sector.
class DataMapRow : public DataRow {
public:
    int Sector1() const { return _Sector1; }

    void Set_Sector1(int value) { _Sector1 = value; }

    static void Describe(DataRowFields<DataMapRow>& f);

protected:
    // A second sector would need its own field, getter, setter and Describe line.
    int _Sector1 = 0;
};

extern template class DataTable<DataMapRow>;

class DataMap : public DataTable<DataMapRow> {};
