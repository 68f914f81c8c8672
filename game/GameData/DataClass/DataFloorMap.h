#pragma once

#include "game/GameData/DataClass/DataMapPieces.h"
#include "game/GameData/DataClass/DataTable.h"

// A stage's floor pieces, in column order up to the first 0.
class DataFloorMapRow : public DataMapPiecesRow {
public:
    static void Describe(DataRowFields<DataFloorMapRow>& f) { DescribePieces(f); }
};

extern template class DataTable<DataFloorMapRow>;

class DataFloorMap : public DataTable<DataFloorMapRow> {};
