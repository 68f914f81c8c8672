/*
 * Holds one item row and names the table type over such rows. The converter fills it through the
 * setters registered in Describe, and readers use the const getters.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A lobby item: the name of its resource and icon.
class DataItemRow : public DataRow {
public:
    // Name and IconName return references into the row, valid only while it lives.
    const std::string& Name() const { return _Name; }
    const std::string& IconName() const { return _IconName; }
    int Type() const { return _Type; }
    // A single flavor ID with its value, where a cat row has three liked pairs and two disliked
    // ones.
    int LikeFlavorID() const { return _LikeFlavorID; }
    int LikeFlavorValue() const { return _LikeFlavorValue; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_IconName(const std::string& value) { _IconName = value; }
    void Set_Type(int value) { _Type = value; }
    void Set_LikeFlavorID(int value) { _LikeFlavorID = value; }
    void Set_LikeFlavorValue(int value) { _LikeFlavorValue = value; }

    static void Describe(DataRowFields<DataItemRow>& f);

protected:
    std::string _Name;
    std::string _IconName;
    int _Type = 0;
    int _LikeFlavorID = 0;
    int _LikeFlavorValue = 0;
};

extern template class DataTable<DataItemRow>;

class DataItem : public DataTable<DataItemRow> {};
