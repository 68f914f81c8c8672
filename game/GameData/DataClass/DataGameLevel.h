/*
 * Holds one game level row and names the table type over such rows. IDs run one ahead of levels:
 * level 0 is row 1 and level 9 is row 10, so a caller adds 1 before looking a level up.
 */
#pragma once
#include <string>

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A game level (ID is the level plus 1): the random mode's target count.
class DataGameLevelRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    int TargetCount() const { return _TargetCount; }
    int RewardID() const { return _RewardID; }

    void Set_Name(const std::string& value) { _Name = value; }
    void Set_TargetCount(int value) { _TargetCount = value; }
    void Set_RewardID(int value) { _RewardID = value; }

    static void Describe(DataRowFields<DataGameLevelRow>& f);

protected:
    std::string _Name;
    // Reads as 0 until its column is written.
    int _TargetCount = 0;
    int _RewardID = 0;
};

extern template class DataTable<DataGameLevelRow>;

class DataGameLevel : public DataTable<DataGameLevelRow> {};
