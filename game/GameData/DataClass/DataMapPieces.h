/*
 * Holds up to thirty piece numbers per stage and registers their columns for the floor,
 * raised-tile and object tables. Each derived row forwards its Describe to DescribePieces, which
 * enters the shared members as fields of that row class. The pieces are separate ints, so a reader
 * takes the getters in order and stops at the first 0. This class has no Describe of its own, so
 * DataRowFields cannot build a column list for it directly.
 */
#pragma once

#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"

// The shape the floor, raised-tile and object piece tables share: a stage's pieces of one kind,
// in column order up to the first 0.
class DataMapPiecesRow : public DataRow {
public:
    // With Map01 = 5, Map02 = 9, Map03 = 0 and Map04 = 7 the stage has the pieces 5 and 9; the 7
    // lies behind the end mark and does not count.
    int Map01() const { return _Map01; }
    int Map02() const { return _Map02; }
    int Map03() const { return _Map03; }
    int Map04() const { return _Map04; }
    int Map05() const { return _Map05; }
    int Map06() const { return _Map06; }
    int Map07() const { return _Map07; }
    int Map08() const { return _Map08; }
    int Map09() const { return _Map09; }
    int Map10() const { return _Map10; }
    int Map11() const { return _Map11; }
    int Map12() const { return _Map12; }
    int Map13() const { return _Map13; }
    int Map14() const { return _Map14; }
    int Map15() const { return _Map15; }
    int Map16() const { return _Map16; }
    int Map17() const { return _Map17; }
    int Map18() const { return _Map18; }
    int Map19() const { return _Map19; }
    int Map20() const { return _Map20; }
    int Map21() const { return _Map21; }
    int Map22() const { return _Map22; }
    int Map23() const { return _Map23; }
    int Map24() const { return _Map24; }
    int Map25() const { return _Map25; }
    int Map26() const { return _Map26; }
    int Map27() const { return _Map27; }
    int Map28() const { return _Map28; }
    int Map29() const { return _Map29; }
    // A row with all thirty pieces filled has no closing 0, so a reader has to stop after this one
    // as well.
    int Map30() const { return _Map30; }

    // The setters do not look at their neighbours. Writing 0 in the middle cuts off the pieces
    // after it, and replacing that 0 brings them back up to the next one.
    void Set_Map01(int value) { _Map01 = value; }
    void Set_Map02(int value) { _Map02 = value; }
    void Set_Map03(int value) { _Map03 = value; }
    void Set_Map04(int value) { _Map04 = value; }
    void Set_Map05(int value) { _Map05 = value; }
    void Set_Map06(int value) { _Map06 = value; }
    void Set_Map07(int value) { _Map07 = value; }
    void Set_Map08(int value) { _Map08 = value; }
    void Set_Map09(int value) { _Map09 = value; }
    void Set_Map10(int value) { _Map10 = value; }
    void Set_Map11(int value) { _Map11 = value; }
    void Set_Map12(int value) { _Map12 = value; }
    void Set_Map13(int value) { _Map13 = value; }
    void Set_Map14(int value) { _Map14 = value; }
    void Set_Map15(int value) { _Map15 = value; }
    void Set_Map16(int value) { _Map16 = value; }
    void Set_Map17(int value) { _Map17 = value; }
    void Set_Map18(int value) { _Map18 = value; }
    void Set_Map19(int value) { _Map19 = value; }
    void Set_Map20(int value) { _Map20 = value; }
    void Set_Map21(int value) { _Map21 = value; }
    void Set_Map22(int value) { _Map22 = value; }
    void Set_Map23(int value) { _Map23 = value; }
    void Set_Map24(int value) { _Map24 = value; }
    void Set_Map25(int value) { _Map25 = value; }
    void Set_Map26(int value) { _Map26 = value; }
    void Set_Map27(int value) { _Map27 = value; }
    void Set_Map28(int value) { _Map28 = value; }
    void Set_Map29(int value) { _Map29 = value; }
    void Set_Map30(int value) { _Map30 = value; }

    // The thirty columns, for the row classes built on this one.
    template <class Row>
    static void DescribePieces(DataRowFields<Row>& f) {
        // A pointer to a member of this class converts implicitly to int Row::* when Row derives
        // from it, so one list serves the three tables. The list has to stay inside this class:
        // the members are protected, and a derived row may not form a pointer to them through the
        // base class name.
        f.Int("Map01", &DataMapPiecesRow::_Map01, &DataMapPiecesRow::Set_Map01);
        f.Int("Map02", &DataMapPiecesRow::_Map02, &DataMapPiecesRow::Set_Map02);
        f.Int("Map03", &DataMapPiecesRow::_Map03, &DataMapPiecesRow::Set_Map03);
        f.Int("Map04", &DataMapPiecesRow::_Map04, &DataMapPiecesRow::Set_Map04);
        f.Int("Map05", &DataMapPiecesRow::_Map05, &DataMapPiecesRow::Set_Map05);
        f.Int("Map06", &DataMapPiecesRow::_Map06, &DataMapPiecesRow::Set_Map06);
        f.Int("Map07", &DataMapPiecesRow::_Map07, &DataMapPiecesRow::Set_Map07);
        f.Int("Map08", &DataMapPiecesRow::_Map08, &DataMapPiecesRow::Set_Map08);
        // The number keeps two digits, so the lookups know _Map09 and Set_Map09 but not _Map9.
        f.Int("Map09", &DataMapPiecesRow::_Map09, &DataMapPiecesRow::Set_Map09);
        f.Int("Map10", &DataMapPiecesRow::_Map10, &DataMapPiecesRow::Set_Map10);
        f.Int("Map11", &DataMapPiecesRow::_Map11, &DataMapPiecesRow::Set_Map11);
        f.Int("Map12", &DataMapPiecesRow::_Map12, &DataMapPiecesRow::Set_Map12);
        f.Int("Map13", &DataMapPiecesRow::_Map13, &DataMapPiecesRow::Set_Map13);
        f.Int("Map14", &DataMapPiecesRow::_Map14, &DataMapPiecesRow::Set_Map14);
        f.Int("Map15", &DataMapPiecesRow::_Map15, &DataMapPiecesRow::Set_Map15);
        f.Int("Map16", &DataMapPiecesRow::_Map16, &DataMapPiecesRow::Set_Map16);
        f.Int("Map17", &DataMapPiecesRow::_Map17, &DataMapPiecesRow::Set_Map17);
        f.Int("Map18", &DataMapPiecesRow::_Map18, &DataMapPiecesRow::Set_Map18);
        f.Int("Map19", &DataMapPiecesRow::_Map19, &DataMapPiecesRow::Set_Map19);
        f.Int("Map20", &DataMapPiecesRow::_Map20, &DataMapPiecesRow::Set_Map20);
        f.Int("Map21", &DataMapPiecesRow::_Map21, &DataMapPiecesRow::Set_Map21);
        f.Int("Map22", &DataMapPiecesRow::_Map22, &DataMapPiecesRow::Set_Map22);
        f.Int("Map23", &DataMapPiecesRow::_Map23, &DataMapPiecesRow::Set_Map23);
        f.Int("Map24", &DataMapPiecesRow::_Map24, &DataMapPiecesRow::Set_Map24);
        f.Int("Map25", &DataMapPiecesRow::_Map25, &DataMapPiecesRow::Set_Map25);
        f.Int("Map26", &DataMapPiecesRow::_Map26, &DataMapPiecesRow::Set_Map26);
        f.Int("Map27", &DataMapPiecesRow::_Map27, &DataMapPiecesRow::Set_Map27);
        f.Int("Map28", &DataMapPiecesRow::_Map28, &DataMapPiecesRow::Set_Map28);
        f.Int("Map29", &DataMapPiecesRow::_Map29, &DataMapPiecesRow::Set_Map29);
        // With the ID that Get adds first, the list has thirty-one fields: ID at index 0, Map01 at
        // index 1 and Map30 at index 30.
        f.Int("Map30", &DataMapPiecesRow::_Map30, &DataMapPiecesRow::Set_Map30);
    }

protected:
    // The pieces start at 0, so a fresh row is an empty stage, and columns that are not written
    // act as the end mark.
    int _Map01 = 0;
    int _Map02 = 0;
    int _Map03 = 0;
    int _Map04 = 0;
    int _Map05 = 0;
    int _Map06 = 0;
    int _Map07 = 0;
    int _Map08 = 0;
    int _Map09 = 0;
    int _Map10 = 0;
    int _Map11 = 0;
    int _Map12 = 0;
    int _Map13 = 0;
    int _Map14 = 0;
    int _Map15 = 0;
    int _Map16 = 0;
    int _Map17 = 0;
    int _Map18 = 0;
    int _Map19 = 0;
    int _Map20 = 0;
    int _Map21 = 0;
    int _Map22 = 0;
    int _Map23 = 0;
    int _Map24 = 0;
    int _Map25 = 0;
    int _Map26 = 0;
    int _Map27 = 0;
    int _Map28 = 0;
    int _Map29 = 0;
    // A further piece takes a field, a getter, a setter and a line in DescribePieces; the three
    // tables then gain the column together.
    int _Map30 = 0;
};
