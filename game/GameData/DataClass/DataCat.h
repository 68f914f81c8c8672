/*
 * Holds one row of the cat table in memory and names the table type built from such rows. Values
 * enter through the Set_ methods, which Describe hands to DataRowFields as member pointers, and
 * leave through the const getters. The row number is the ID inherited from DataRow: cat 7 is row 7
 * and its achievement side row 90007.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A cat: row n is collectable cat n, row 90000 + n its achievement side, 10000 the guide cat.
class DataCatRow : public DataRow {
public:
    // Returns a reference into the row, not a copy: it shows a later Set_Name and is valid only as
    // long as the row.
    const std::string& Name() const { return _Name; }
    const std::string& IconName() const { return _IconName; }
    int Type() const { return _Type; }
    int BaseHeart() const { return _BaseHeart; }
    int LikeFntType() const { return _LikeFntType; }
    int LikeFntValue() const { return _LikeFntValue; }
    int LikeActValue() const { return _LikeActValue; }
    int LikeFlavorID1() const { return _LikeFlavorID1; }
    int LikeFlavorValue1() const { return _LikeFlavorValue1; }
    int LikeFlavorID2() const { return _LikeFlavorID2; }
    int LikeFlavorValue2() const { return _LikeFlavorValue2; }
    int LikeFlavorID3() const { return _LikeFlavorID3; }
    int LikeFlavorValue3() const { return _LikeFlavorValue3; }
    int DisLikeFlavorID1() const { return _DisLikeFlavorID1; }
    int DisLikeFlavorValue1() const { return _DisLikeFlavorValue1; }
    int DisLikeFlavorID2() const { return _DisLikeFlavorID2; }
    int DisLikeFlavorValue2() const { return _DisLikeFlavorValue2; }
    int DefaultFlavorValue() const { return _DefaultFlavorValue; }

    // Text setters have to keep the const std::string& parameter and number setters a plain int,
    // since Describe passes them as member pointers of exactly these types.
    void Set_Name(const std::string& value) { _Name = value; }
    void Set_IconName(const std::string& value) { _IconName = value; }
    void Set_Type(int value) { _Type = value; }
    void Set_BaseHeart(int value) { _BaseHeart = value; }
    void Set_LikeFntType(int value) { _LikeFntType = value; }
    void Set_LikeFntValue(int value) { _LikeFntValue = value; }
    void Set_LikeActValue(int value) { _LikeActValue = value; }
    void Set_LikeFlavorID1(int value) { _LikeFlavorID1 = value; }
    void Set_LikeFlavorValue1(int value) { _LikeFlavorValue1 = value; }
    void Set_LikeFlavorID2(int value) { _LikeFlavorID2 = value; }
    void Set_LikeFlavorValue2(int value) { _LikeFlavorValue2 = value; }
    void Set_LikeFlavorID3(int value) { _LikeFlavorID3 = value; }
    void Set_LikeFlavorValue3(int value) { _LikeFlavorValue3 = value; }
    void Set_DisLikeFlavorID1(int value) { _DisLikeFlavorID1 = value; }
    void Set_DisLikeFlavorValue1(int value) { _DisLikeFlavorValue1 = value; }
    void Set_DisLikeFlavorID2(int value) { _DisLikeFlavorID2 = value; }
    void Set_DisLikeFlavorValue2(int value) { _DisLikeFlavorValue2 = value; }
    void Set_DefaultFlavorValue(int value) { _DefaultFlavorValue = value; }

    // Being a member, it may take the addresses of the protected fields, which DataRowFields can
    // then use without being a friend.
    static void Describe(DataRowFields<DataCatRow>& f);

protected:
    std::string _Name;
    std::string _IconName;
    int _Type = 0;
    int _BaseHeart = 0;
    int _LikeFntType = 0;
    int _LikeFntValue = 0;
    int _LikeActValue = 0;
    // The pairs are separate members and not an array, because a member pointer can name a whole
    // member but not one element of an array.
    int _LikeFlavorID1 = 0;
    int _LikeFlavorValue1 = 0;
    int _LikeFlavorID2 = 0;
    int _LikeFlavorValue2 = 0;
    int _LikeFlavorID3 = 0;
    int _LikeFlavorValue3 = 0;
    int _DisLikeFlavorID1 = 0;
    int _DisLikeFlavorValue1 = 0;
    int _DisLikeFlavorID2 = 0;
    int _DisLikeFlavorValue2 = 0;
    int _DefaultFlavorValue = 0;
};

// Keeps files that include this header from instantiating the table's non-inline members again;
// they link to the instantiation in DataCat.cpp.
extern template class DataTable<DataCatRow>;

class DataCat : public DataTable<DataCatRow> {};
