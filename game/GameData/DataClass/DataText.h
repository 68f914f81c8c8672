/*
 * Defines a row that holds one text in two languages under an internal name, and the table of such
 * rows, whose FindID lets GameData pick the Korean or the English side.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A text in Korean and English, by text ID.
class DataTextRow : public DataRow {
public:
    // Returns a reference into the row, so copy the string if it has to outlive the table's data.
    const std::string& Name() const { return _Name; }
    const std::string& Korean() const { return _Korean; }
    const std::string& English() const { return _English; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_Korean(const std::string& value) { _Korean = value; }
    void Set_English(const std::string& value) { _English = value; }

    static void Describe(DataRowFields<DataTextRow>& f);

protected:
    std::string _Name;
    std::string _Korean;
    std::string _English;
};

extern template class DataTable<DataTextRow>;

class DataText : public DataTable<DataTextRow> {};
