/*
 * Describes one product row and its table. Cells from a CSV file enter through the setters, while
 * a table text writes the protected members directly, so a check placed in a setter would cover
 * only the first path. CostID and RewardID are stored as plain numbers, with no look-up here to
 * see that they exist.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A shop product: its tab, place in the tab (0 hides it), price and reward.
class DataShopProductRow : public DataRow {
public:
    // The reference may dangle once the table's list is cleared, reloaded or grown.
    const std::string& Name() const { return _Name; }
    const std::string& IconName() const { return _IconName; }
    int PublishType() const { return _PublishType; }
    int Order() const { return _Order; }
    int ButtonType() const { return _ButtonType; }
    int CostID() const { return _CostID; }
    int RewardID() const { return _RewardID; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_IconName(const std::string& value) { _IconName = value; }
    void Set_PublishType(int value) { _PublishType = value; }
    void Set_Order(int value) { _Order = value; }
    void Set_ButtonType(int value) { _ButtonType = value; }
    void Set_CostID(int value) { _CostID = value; }
    void Set_RewardID(int value) { _RewardID = value; }

    static void Describe(DataRowFields<DataShopProductRow>& f);

protected:
    std::string _Name;
    std::string _IconName;
    int _PublishType = 0;
    int _Order = 0;
    int _ButtonType = 0;
    int _CostID = 0;
    int _RewardID = 0;
};

extern template class DataTable<DataShopProductRow>;

class DataShopProduct : public DataTable<DataShopProductRow> {};
