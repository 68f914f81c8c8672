#pragma once

#include "game/GameData/DataClass/DataMapPieces.h"
#include "game/GameData/DataClass/DataTable.h"

// A stage's raised-tile pieces, in column order up to the first 0.
class DataHighMapRow : public DataMapPiecesRow {
public:
    static void Describe(DataRowFields<DataHighMapRow>& f) { DescribePieces(f); }
};

extern template class DataTable<DataHighMapRow>;

class DataHighMap : public DataTable<DataHighMapRow> {};
