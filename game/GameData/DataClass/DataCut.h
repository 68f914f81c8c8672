/*
 * Holds a name and a description per row, filled through the setters that Describe registers.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// Loaded with the others; nothing reads it.
class DataCutRow : public DataRow {
public:
    // Both getters return references into the row, so a caller that outlives the row needs a copy.
    const std::string& Name() const { return _Name; }
    const std::string& Desc() const { return _Desc; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_Desc(const std::string& value) { _Desc = value; }

    static void Describe(DataRowFields<DataCutRow>& f);

protected:
    std::string _Name;
    std::string _Desc;
};

extern template class DataTable<DataCutRow>;

class DataCut : public DataTable<DataCutRow> {};
