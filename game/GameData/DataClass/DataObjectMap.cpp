/*
 * Instantiates the object piece table once; DescribePieces supplies its columns.
 */
#include "game/GameData/DataClass/DataObjectMap.h"

template class DataTable<DataObjectMapRow>;
