#include "game/GameData/DataClass/DataHighMap.h"

void DataHighMapRow::Describe(DataRowFields<DataHighMapRow>& f) {
    f.Int("Map01", &DataHighMapRow::_Map01, &DataHighMapRow::Set_Map01);
    f.Int("Map02", &DataHighMapRow::_Map02, &DataHighMapRow::Set_Map02);
    f.Int("Map03", &DataHighMapRow::_Map03, &DataHighMapRow::Set_Map03);
    f.Int("Map04", &DataHighMapRow::_Map04, &DataHighMapRow::Set_Map04);
    f.Int("Map05", &DataHighMapRow::_Map05, &DataHighMapRow::Set_Map05);
    f.Int("Map06", &DataHighMapRow::_Map06, &DataHighMapRow::Set_Map06);
    f.Int("Map07", &DataHighMapRow::_Map07, &DataHighMapRow::Set_Map07);
    f.Int("Map08", &DataHighMapRow::_Map08, &DataHighMapRow::Set_Map08);
    f.Int("Map09", &DataHighMapRow::_Map09, &DataHighMapRow::Set_Map09);
    f.Int("Map10", &DataHighMapRow::_Map10, &DataHighMapRow::Set_Map10);
    f.Int("Map11", &DataHighMapRow::_Map11, &DataHighMapRow::Set_Map11);
    f.Int("Map12", &DataHighMapRow::_Map12, &DataHighMapRow::Set_Map12);
    f.Int("Map13", &DataHighMapRow::_Map13, &DataHighMapRow::Set_Map13);
    f.Int("Map14", &DataHighMapRow::_Map14, &DataHighMapRow::Set_Map14);
    f.Int("Map15", &DataHighMapRow::_Map15, &DataHighMapRow::Set_Map15);
    f.Int("Map16", &DataHighMapRow::_Map16, &DataHighMapRow::Set_Map16);
    f.Int("Map17", &DataHighMapRow::_Map17, &DataHighMapRow::Set_Map17);
    f.Int("Map18", &DataHighMapRow::_Map18, &DataHighMapRow::Set_Map18);
    f.Int("Map19", &DataHighMapRow::_Map19, &DataHighMapRow::Set_Map19);
    f.Int("Map20", &DataHighMapRow::_Map20, &DataHighMapRow::Set_Map20);
    f.Int("Map21", &DataHighMapRow::_Map21, &DataHighMapRow::Set_Map21);
    f.Int("Map22", &DataHighMapRow::_Map22, &DataHighMapRow::Set_Map22);
    f.Int("Map23", &DataHighMapRow::_Map23, &DataHighMapRow::Set_Map23);
    f.Int("Map24", &DataHighMapRow::_Map24, &DataHighMapRow::Set_Map24);
    f.Int("Map25", &DataHighMapRow::_Map25, &DataHighMapRow::Set_Map25);
    f.Int("Map26", &DataHighMapRow::_Map26, &DataHighMapRow::Set_Map26);
    f.Int("Map27", &DataHighMapRow::_Map27, &DataHighMapRow::Set_Map27);
    f.Int("Map28", &DataHighMapRow::_Map28, &DataHighMapRow::Set_Map28);
    f.Int("Map29", &DataHighMapRow::_Map29, &DataHighMapRow::Set_Map29);
    f.Int("Map30", &DataHighMapRow::_Map30, &DataHighMapRow::Set_Map30);
}

template class DataTable<DataHighMapRow>;
