/*
 * Instantiates the floor piece table once; DescribePieces supplies its columns.
 */
#include "game/GameData/DataClass/DataFloorMap.h"

template class DataTable<DataFloorMapRow>;
