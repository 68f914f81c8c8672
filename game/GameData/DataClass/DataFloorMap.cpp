#include "game/GameData/DataClass/DataFloorMap.h"

void DataFloorMapRow::Describe(DataRowFields<DataFloorMapRow>& f) {
    f.Int("Map01", &DataFloorMapRow::_Map01, &DataFloorMapRow::Set_Map01);
    f.Int("Map02", &DataFloorMapRow::_Map02, &DataFloorMapRow::Set_Map02);
    f.Int("Map03", &DataFloorMapRow::_Map03, &DataFloorMapRow::Set_Map03);
    f.Int("Map04", &DataFloorMapRow::_Map04, &DataFloorMapRow::Set_Map04);
    f.Int("Map05", &DataFloorMapRow::_Map05, &DataFloorMapRow::Set_Map05);
    f.Int("Map06", &DataFloorMapRow::_Map06, &DataFloorMapRow::Set_Map06);
    f.Int("Map07", &DataFloorMapRow::_Map07, &DataFloorMapRow::Set_Map07);
    f.Int("Map08", &DataFloorMapRow::_Map08, &DataFloorMapRow::Set_Map08);
    f.Int("Map09", &DataFloorMapRow::_Map09, &DataFloorMapRow::Set_Map09);
    f.Int("Map10", &DataFloorMapRow::_Map10, &DataFloorMapRow::Set_Map10);
    f.Int("Map11", &DataFloorMapRow::_Map11, &DataFloorMapRow::Set_Map11);
    f.Int("Map12", &DataFloorMapRow::_Map12, &DataFloorMapRow::Set_Map12);
    f.Int("Map13", &DataFloorMapRow::_Map13, &DataFloorMapRow::Set_Map13);
    f.Int("Map14", &DataFloorMapRow::_Map14, &DataFloorMapRow::Set_Map14);
    f.Int("Map15", &DataFloorMapRow::_Map15, &DataFloorMapRow::Set_Map15);
    f.Int("Map16", &DataFloorMapRow::_Map16, &DataFloorMapRow::Set_Map16);
    f.Int("Map17", &DataFloorMapRow::_Map17, &DataFloorMapRow::Set_Map17);
    f.Int("Map18", &DataFloorMapRow::_Map18, &DataFloorMapRow::Set_Map18);
    f.Int("Map19", &DataFloorMapRow::_Map19, &DataFloorMapRow::Set_Map19);
    f.Int("Map20", &DataFloorMapRow::_Map20, &DataFloorMapRow::Set_Map20);
    f.Int("Map21", &DataFloorMapRow::_Map21, &DataFloorMapRow::Set_Map21);
    f.Int("Map22", &DataFloorMapRow::_Map22, &DataFloorMapRow::Set_Map22);
    f.Int("Map23", &DataFloorMapRow::_Map23, &DataFloorMapRow::Set_Map23);
    f.Int("Map24", &DataFloorMapRow::_Map24, &DataFloorMapRow::Set_Map24);
    f.Int("Map25", &DataFloorMapRow::_Map25, &DataFloorMapRow::Set_Map25);
    f.Int("Map26", &DataFloorMapRow::_Map26, &DataFloorMapRow::Set_Map26);
    f.Int("Map27", &DataFloorMapRow::_Map27, &DataFloorMapRow::Set_Map27);
    f.Int("Map28", &DataFloorMapRow::_Map28, &DataFloorMapRow::Set_Map28);
    f.Int("Map29", &DataFloorMapRow::_Map29, &DataFloorMapRow::Set_Map29);
    f.Int("Map30", &DataFloorMapRow::_Map30, &DataFloorMapRow::Set_Map30);
}

template class DataTable<DataFloorMapRow>;
