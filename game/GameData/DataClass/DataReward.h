/*
 * Holds one reward row and names the table type over such rows. The row only stores its numbers; a
 * reader has to know from the kind of reward what they mean.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A reward: its kind (RewardType), amount or ID, and a second value or the next reward of a chain.
class DataRewardRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    const std::string& IconName() const { return _IconName; }
    int RewardType() const { return _RewardType; }
    int Value1() const { return _Value1; }
    // Where this links a chain, it is the ID of another reward row: row 5 with Value2 = 6
    // continues at row 6. Elsewhere it is a plain value and must not be looked up.
    int Value2() const { return _Value2; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_IconName(const std::string& value) { _IconName = value; }
    void Set_RewardType(int value) { _RewardType = value; }
    void Set_Value1(int value) { _Value1 = value; }
    void Set_Value2(int value) { _Value2 = value; }

    static void Describe(DataRowFields<DataRewardRow>& f);

protected:
    std::string _Name;
    std::string _IconName;
    int _RewardType = 0;
    int _Value1 = 0;
    int _Value2 = 0;
};

extern template class DataTable<DataRewardRow>;

class DataReward : public DataTable<DataRewardRow> {};
