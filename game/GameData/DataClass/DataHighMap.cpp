/*
 * Instantiates the raised-tile piece table once; DescribePieces supplies its columns.
 */
#include "game/GameData/DataClass/DataHighMap.h"

template class DataTable<DataHighMapRow>;
