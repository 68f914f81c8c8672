#include "game/GameData/DataClass/DataObjectMap.h"

void DataObjectMapRow::Describe(DataRowFields<DataObjectMapRow>& f) {
    f.Int("Map01", &DataObjectMapRow::_Map01, &DataObjectMapRow::Set_Map01);
    f.Int("Map02", &DataObjectMapRow::_Map02, &DataObjectMapRow::Set_Map02);
    f.Int("Map03", &DataObjectMapRow::_Map03, &DataObjectMapRow::Set_Map03);
    f.Int("Map04", &DataObjectMapRow::_Map04, &DataObjectMapRow::Set_Map04);
    f.Int("Map05", &DataObjectMapRow::_Map05, &DataObjectMapRow::Set_Map05);
    f.Int("Map06", &DataObjectMapRow::_Map06, &DataObjectMapRow::Set_Map06);
    f.Int("Map07", &DataObjectMapRow::_Map07, &DataObjectMapRow::Set_Map07);
    f.Int("Map08", &DataObjectMapRow::_Map08, &DataObjectMapRow::Set_Map08);
    f.Int("Map09", &DataObjectMapRow::_Map09, &DataObjectMapRow::Set_Map09);
    f.Int("Map10", &DataObjectMapRow::_Map10, &DataObjectMapRow::Set_Map10);
    f.Int("Map11", &DataObjectMapRow::_Map11, &DataObjectMapRow::Set_Map11);
    f.Int("Map12", &DataObjectMapRow::_Map12, &DataObjectMapRow::Set_Map12);
    f.Int("Map13", &DataObjectMapRow::_Map13, &DataObjectMapRow::Set_Map13);
    f.Int("Map14", &DataObjectMapRow::_Map14, &DataObjectMapRow::Set_Map14);
    f.Int("Map15", &DataObjectMapRow::_Map15, &DataObjectMapRow::Set_Map15);
    f.Int("Map16", &DataObjectMapRow::_Map16, &DataObjectMapRow::Set_Map16);
    f.Int("Map17", &DataObjectMapRow::_Map17, &DataObjectMapRow::Set_Map17);
    f.Int("Map18", &DataObjectMapRow::_Map18, &DataObjectMapRow::Set_Map18);
    f.Int("Map19", &DataObjectMapRow::_Map19, &DataObjectMapRow::Set_Map19);
    f.Int("Map20", &DataObjectMapRow::_Map20, &DataObjectMapRow::Set_Map20);
    f.Int("Map21", &DataObjectMapRow::_Map21, &DataObjectMapRow::Set_Map21);
    f.Int("Map22", &DataObjectMapRow::_Map22, &DataObjectMapRow::Set_Map22);
    f.Int("Map23", &DataObjectMapRow::_Map23, &DataObjectMapRow::Set_Map23);
    f.Int("Map24", &DataObjectMapRow::_Map24, &DataObjectMapRow::Set_Map24);
    f.Int("Map25", &DataObjectMapRow::_Map25, &DataObjectMapRow::Set_Map25);
    f.Int("Map26", &DataObjectMapRow::_Map26, &DataObjectMapRow::Set_Map26);
    f.Int("Map27", &DataObjectMapRow::_Map27, &DataObjectMapRow::Set_Map27);
    f.Int("Map28", &DataObjectMapRow::_Map28, &DataObjectMapRow::Set_Map28);
    f.Int("Map29", &DataObjectMapRow::_Map29, &DataObjectMapRow::Set_Map29);
    f.Int("Map30", &DataObjectMapRow::_Map30, &DataObjectMapRow::Set_Map30);
}

template class DataTable<DataObjectMapRow>;
