/*
 * Holds rows of a name, a type and six product numbers, along with their table class. A CSV row is
 * filled through the setters, a table text through pointers to the protected members, and both
 * find their target by the column names that Describe registers.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A shop part's product list, in column order up to the first 0.
class DataShopListRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    int ProductType() const { return _ProductType; }
    int ProductNo1() const { return _ProductNo1; }
    int ProductNo2() const { return _ProductNo2; }
    int ProductNo3() const { return _ProductNo3; }
    int ProductNo4() const { return _ProductNo4; }
    int ProductNo5() const { return _ProductNo5; }
    int ProductNo6() const { return _ProductNo6; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_ProductType(int value) { _ProductType = value; }
    void Set_ProductNo1(int value) { _ProductNo1 = value; }
    void Set_ProductNo2(int value) { _ProductNo2 = value; }
    void Set_ProductNo3(int value) { _ProductNo3 = value; }
    void Set_ProductNo4(int value) { _ProductNo4 = value; }
    void Set_ProductNo5(int value) { _ProductNo5 = value; }
    void Set_ProductNo6(int value) { _ProductNo6 = value; }

    static void Describe(DataRowFields<DataShopListRow>& f);

protected:
    std::string _Name;
    // The zeros matter when a table text omits a member: the reader leaves it alone, so a row
    // without _ProductNo3 has 0 there.
    int _ProductType = 0;
    int _ProductNo1 = 0;
    int _ProductNo2 = 0;
    int _ProductNo3 = 0;
    int _ProductNo4 = 0;
    int _ProductNo5 = 0;
    int _ProductNo6 = 0;
};

// Matched by the instantiation in DataShopList.cpp.
extern template class DataTable<DataShopListRow>;

class DataShopList : public DataTable<DataShopListRow> {};
