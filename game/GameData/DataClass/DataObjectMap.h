#pragma once

#include "game/GameData/DataClass/DataMapPieces.h"
#include "game/GameData/DataClass/DataTable.h"

// A stage's object pieces, in column order up to the first 0.
class DataObjectMapRow : public DataMapPiecesRow {
public:
    static void Describe(DataRowFields<DataObjectMapRow>& f) { DescribePieces(f); }
};

extern template class DataTable<DataObjectMapRow>;

class DataObjectMap : public DataTable<DataObjectMapRow> {};
