/*
 * Holds three points per row and parses each from its table cell at the moment it is set.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// Seat positions up to the first (0, 0), or a fight pair in Pos1 and Pos2.
class DataFurniturePosRow : public DataRow {
public:
    engine::Vector2 Pos1() const { return _Pos1; }
    engine::Vector2 Pos2() const { return _Pos2; }
    engine::Vector2 Pos3() const { return _Pos3; }

    // The cell joins x and y with an underscore: "40_-8" gives (40, -8), and "5" gives (5, 0)
    // because a missing part reads as 0.
    void Set_Pos1(const std::string& value) { _Pos1 = StrToVec2(value); }
    void Set_Pos2(const std::string& value) { _Pos2 = StrToVec2(value); }
    void Set_Pos3(const std::string& value) { _Pos3 = StrToVec2(value); }

    static void Describe(DataRowFields<DataFurniturePosRow>& f);

protected:
    // With Pos1 at (3, 4) and Pos2 at (0, 0) the row has one seat, whatever Pos3 holds.
    engine::Vector2 _Pos1;
    engine::Vector2 _Pos2;
    engine::Vector2 _Pos3;
};

extern template class DataTable<DataFurniturePosRow>;

class DataFurniturePos : public DataTable<DataFurniturePosRow> {};
