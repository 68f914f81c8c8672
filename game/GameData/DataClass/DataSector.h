/*
 * Defines a row of ten points and the table that holds such rows. Values come in by two paths: a
 * CSV cell passes as text through a setter, which parses it, while a table text fills the point
 * members directly through the member pointers that Describe registers. Both paths go by the
 * column list in DataSector.cpp, so a new spot needs a member, a setter and a line there.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A lobby sector's ten spots; furniture stands on Spot1.
class DataSectorRow : public DataRow {
public:
    engine::Vector2 Spot1() const { return _Spot1; }
    engine::Vector2 Spot2() const { return _Spot2; }
    engine::Vector2 Spot3() const { return _Spot3; }
    engine::Vector2 Spot4() const { return _Spot4; }
    engine::Vector2 Spot5() const { return _Spot5; }
    engine::Vector2 Spot6() const { return _Spot6; }
    engine::Vector2 Spot7() const { return _Spot7; }
    engine::Vector2 Spot8() const { return _Spot8; }
    engine::Vector2 Spot9() const { return _Spot9; }
    engine::Vector2 Spot10() const { return _Spot10; }

    // A cell "3_-4" is stored as (3, -4).
    void Set_Spot1(const std::string& value) { _Spot1 = StrToVec2(value); }
    void Set_Spot2(const std::string& value) { _Spot2 = StrToVec2(value); }
    void Set_Spot3(const std::string& value) { _Spot3 = StrToVec2(value); }
    void Set_Spot4(const std::string& value) { _Spot4 = StrToVec2(value); }
    void Set_Spot5(const std::string& value) { _Spot5 = StrToVec2(value); }
    void Set_Spot6(const std::string& value) { _Spot6 = StrToVec2(value); }
    void Set_Spot7(const std::string& value) { _Spot7 = StrToVec2(value); }
    void Set_Spot8(const std::string& value) { _Spot8 = StrToVec2(value); }
    void Set_Spot9(const std::string& value) { _Spot9 = StrToVec2(value); }
    void Set_Spot10(const std::string& value) { _Spot10 = StrToVec2(value); }

    // Runs once, when DataRowFields<DataSectorRow>::Get() is first called.
    static void Describe(DataRowFields<DataSectorRow>& f);

protected:
    engine::Vector2 _Spot1;
    engine::Vector2 _Spot2;
    engine::Vector2 _Spot3;
    engine::Vector2 _Spot4;
    engine::Vector2 _Spot5;
    engine::Vector2 _Spot6;
    engine::Vector2 _Spot7;
    engine::Vector2 _Spot8;
    engine::Vector2 _Spot9;
    engine::Vector2 _Spot10;
};

// Relies on the explicit instantiation in DataSector.cpp for the table's code.
extern template class DataTable<DataSectorRow>;

class DataSector : public DataTable<DataSectorRow> {};
