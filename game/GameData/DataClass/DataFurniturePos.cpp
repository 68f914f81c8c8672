/*
 * Registers three point columns. Their setters take text, because Point keeps them as text writers
 * and the parsing happens inside the setter.
 */
#include "game/GameData/DataClass/DataFurniturePos.h"

void DataFurniturePosRow::Describe(DataRowFields<DataFurniturePosRow>& f) {
    f.Point("Pos1", &DataFurniturePosRow::_Pos1, &DataFurniturePosRow::Set_Pos1);
    f.Point("Pos2", &DataFurniturePosRow::_Pos2, &DataFurniturePosRow::Set_Pos2);
    f.Point("Pos3", &DataFurniturePosRow::_Pos3, &DataFurniturePosRow::Set_Pos3);
}

template class DataTable<DataFurniturePosRow>;
