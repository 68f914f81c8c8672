/*
 * Ties each cat column name to the field that holds it and the setter that fills it. Describe runs
 * once, when DataRowFields<DataCatRow>::Get first builds its list, and that list then serves every
 * later lookup.
 */
#include "game/GameData/DataClass/DataCat.h"

void DataCatRow::Describe(DataRowFields<DataCatRow>& f) {
    f.Text("Name", &DataCatRow::_Name, &DataCatRow::Set_Name);
    f.Text("IconName", &DataCatRow::_IconName, &DataCatRow::Set_IconName);
    f.Int("Type", &DataCatRow::_Type, &DataCatRow::Set_Type);
    f.Int("BaseHeart", &DataCatRow::_BaseHeart, &DataCatRow::Set_BaseHeart);
    f.Int("LikeFntType", &DataCatRow::_LikeFntType, &DataCatRow::Set_LikeFntType);
    f.Int("LikeFntValue", &DataCatRow::_LikeFntValue, &DataCatRow::Set_LikeFntValue);
    f.Int("LikeActValue", &DataCatRow::_LikeActValue, &DataCatRow::Set_LikeActValue);
    // Flavors come in numbered ID and value pairs, three liked and two disliked. Each half is a
    // column of its own, so a further pair takes two lines here.
    f.Int("LikeFlavorID1", &DataCatRow::_LikeFlavorID1, &DataCatRow::Set_LikeFlavorID1);
    f.Int("LikeFlavorValue1", &DataCatRow::_LikeFlavorValue1, &DataCatRow::Set_LikeFlavorValue1);
    f.Int("LikeFlavorID2", &DataCatRow::_LikeFlavorID2, &DataCatRow::Set_LikeFlavorID2);
    f.Int("LikeFlavorValue2", &DataCatRow::_LikeFlavorValue2, &DataCatRow::Set_LikeFlavorValue2);
    f.Int("LikeFlavorID3", &DataCatRow::_LikeFlavorID3, &DataCatRow::Set_LikeFlavorID3);
    f.Int("LikeFlavorValue3", &DataCatRow::_LikeFlavorValue3, &DataCatRow::Set_LikeFlavorValue3);
    // The capital L counts: Add turns this name into _DisLikeFlavorID1 and Set_DisLikeFlavorID1,
    // and lookups compare exactly.
    f.Int("DisLikeFlavorID1", &DataCatRow::_DisLikeFlavorID1, &DataCatRow::Set_DisLikeFlavorID1);
    f.Int("DisLikeFlavorValue1", &DataCatRow::_DisLikeFlavorValue1, &DataCatRow::Set_DisLikeFlavorValue1);
    f.Int("DisLikeFlavorID2", &DataCatRow::_DisLikeFlavorID2, &DataCatRow::Set_DisLikeFlavorID2);
    f.Int("DisLikeFlavorValue2", &DataCatRow::_DisLikeFlavorValue2, &DataCatRow::Set_DisLikeFlavorValue2);
    f.Int("DefaultFlavorValue", &DataCatRow::_DefaultFlavorValue, &DataCatRow::Set_DefaultFlavorValue);
}

template class DataTable<DataCatRow>;
