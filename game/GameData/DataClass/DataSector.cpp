/*
 * Binds the sector row's ten point columns to their members and setters, then instantiates the
 * table class that the header declares extern.
 */
#include "game/GameData/DataClass/DataSector.h"

void DataSectorRow::Describe(DataRowFields<DataSectorRow>& f) {
    // The call order is the column order, with ID already in front: a CSV file needs Spot1 second
    // and Spot10 eleventh.
    f.Point("Spot1", &DataSectorRow::_Spot1, &DataSectorRow::Set_Spot1);
    f.Point("Spot2", &DataSectorRow::_Spot2, &DataSectorRow::Set_Spot2);
    f.Point("Spot3", &DataSectorRow::_Spot3, &DataSectorRow::Set_Spot3);
    f.Point("Spot4", &DataSectorRow::_Spot4, &DataSectorRow::Set_Spot4);
    f.Point("Spot5", &DataSectorRow::_Spot5, &DataSectorRow::Set_Spot5);
    f.Point("Spot6", &DataSectorRow::_Spot6, &DataSectorRow::Set_Spot6);
    f.Point("Spot7", &DataSectorRow::_Spot7, &DataSectorRow::Set_Spot7);
    f.Point("Spot8", &DataSectorRow::_Spot8, &DataSectorRow::Set_Spot8);
    f.Point("Spot9", &DataSectorRow::_Spot9, &DataSectorRow::Set_Spot9);
    f.Point("Spot10", &DataSectorRow::_Spot10, &DataSectorRow::Set_Spot10);
}

template class DataTable<DataSectorRow>;
