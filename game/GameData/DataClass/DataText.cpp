/*
 * Binds the three text columns of a row to their fields and setters, and compiles the table code.
 */
#include "game/GameData/DataClass/DataText.h"

void DataTextRow::Describe(DataRowFields<DataTextRow>& f) {
    f.Text("Name", &DataTextRow::_Name, &DataTextRow::Set_Name);
    f.Text("Korean", &DataTextRow::_Korean, &DataTextRow::Set_Korean);
    f.Text("English", &DataTextRow::_English, &DataTextRow::Set_English);
}

template class DataTable<DataTextRow>;
