/*
 * Stores one row of thirty numbered target groups, each a tile with two whole numbers, and defines
 * the table type that keeps such rows. Data enters through the setters, where a tile arrives as
 * text and is turned into a vector by StrToVec2 while the two numbers are stored as given, and it
 * leaves through getters that hand out copies. The row does not link the three members of a group
 * or check where the list ends, so a reader walks the groups from 01 upward and applies the end
 * rule itself. Describe is static, so the field list belongs to the row type and not to a single
 * row.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTable.h"

// A stage's targets: tile and two values per group, in order up to the first (0, 0) tile.
class DataTargetRow : public DataRow {
public:
    // Returned by value: changing the result does not change the row. Group 01 decides whether the
    // row has targets at all, because a (0, 0) tile here ends the list before its first entry.
    engine::Vector2 Obj01() const { return _Obj01; }
    // A 0 here can mean that the value was set to 0 or that it was never set, since the field
    // starts at 0. The tile, not this number, tells whether the group is in use.
    int ObjValueA01() const { return _ObjValueA01; }
    int ObjValueB01() const { return _ObjValueB01; }
    engine::Vector2 Obj02() const { return _Obj02; }
    int ObjValueA02() const { return _ObjValueA02; }
    int ObjValueB02() const { return _ObjValueB02; }
    engine::Vector2 Obj03() const { return _Obj03; }
    int ObjValueA03() const { return _ObjValueA03; }
    int ObjValueB03() const { return _ObjValueB03; }
    // There is no access by index, so code that loops over the groups has to name each getter or
    // build its own list of them. Keep such a list in number order, or the end rule cuts it at the
    // wrong place.
    engine::Vector2 Obj04() const { return _Obj04; }
    int ObjValueA04() const { return _ObjValueA04; }
    int ObjValueB04() const { return _ObjValueB04; }
    engine::Vector2 Obj05() const { return _Obj05; }
    int ObjValueA05() const { return _ObjValueA05; }
    int ObjValueB05() const { return _ObjValueB05; }
    engine::Vector2 Obj06() const { return _Obj06; }
    int ObjValueA06() const { return _ObjValueA06; }
    int ObjValueB06() const { return _ObjValueB06; }
    engine::Vector2 Obj07() const { return _Obj07; }
    int ObjValueA07() const { return _ObjValueA07; }
    int ObjValueB07() const { return _ObjValueB07; }
    engine::Vector2 Obj08() const { return _Obj08; }
    int ObjValueA08() const { return _ObjValueA08; }
    int ObjValueB08() const { return _ObjValueB08; }
    engine::Vector2 Obj09() const { return _Obj09; }
    int ObjValueA09() const { return _ObjValueA09; }
    int ObjValueB09() const { return _ObjValueB09; }
    // The getter gives back whatever is stored, even behind the end of the list. With tiles in 01
    // to 08 and (0, 0) in 09, a tile stored in 10 is still returned here, though the list has only
    // eight entries.
    engine::Vector2 Obj10() const { return _Obj10; }
    int ObjValueA10() const { return _ObjValueA10; }
    int ObjValueB10() const { return _ObjValueB10; }
    engine::Vector2 Obj11() const { return _Obj11; }
    int ObjValueA11() const { return _ObjValueA11; }
    int ObjValueB11() const { return _ObjValueB11; }
    engine::Vector2 Obj12() const { return _Obj12; }
    int ObjValueA12() const { return _ObjValueA12; }
    int ObjValueB12() const { return _ObjValueB12; }
    engine::Vector2 Obj13() const { return _Obj13; }
    int ObjValueA13() const { return _ObjValueA13; }
    int ObjValueB13() const { return _ObjValueB13; }
    engine::Vector2 Obj14() const { return _Obj14; }
    int ObjValueA14() const { return _ObjValueA14; }
    int ObjValueB14() const { return _ObjValueB14; }
    engine::Vector2 Obj15() const { return _Obj15; }
    int ObjValueA15() const { return _ObjValueA15; }
    int ObjValueB15() const { return _ObjValueB15; }
    engine::Vector2 Obj16() const { return _Obj16; }
    int ObjValueA16() const { return _ObjValueA16; }
    int ObjValueB16() const { return _ObjValueB16; }
    engine::Vector2 Obj17() const { return _Obj17; }
    int ObjValueA17() const { return _ObjValueA17; }
    int ObjValueB17() const { return _ObjValueB17; }
    engine::Vector2 Obj18() const { return _Obj18; }
    int ObjValueA18() const { return _ObjValueA18; }
    int ObjValueB18() const { return _ObjValueB18; }
    engine::Vector2 Obj19() const { return _Obj19; }
    int ObjValueA19() const { return _ObjValueA19; }
    int ObjValueB19() const { return _ObjValueB19; }
    // Read a tile together with the A and B values of the same number. Nothing in the type catches
    // a mix such as Obj20 with ObjValueA19, as both numbers are plain int.
    engine::Vector2 Obj20() const { return _Obj20; }
    int ObjValueA20() const { return _ObjValueA20; }
    int ObjValueB20() const { return _ObjValueB20; }
    engine::Vector2 Obj21() const { return _Obj21; }
    int ObjValueA21() const { return _ObjValueA21; }
    int ObjValueB21() const { return _ObjValueB21; }
    engine::Vector2 Obj22() const { return _Obj22; }
    int ObjValueA22() const { return _ObjValueA22; }
    int ObjValueB22() const { return _ObjValueB22; }
    engine::Vector2 Obj23() const { return _Obj23; }
    int ObjValueA23() const { return _ObjValueA23; }
    int ObjValueB23() const { return _ObjValueB23; }
    engine::Vector2 Obj24() const { return _Obj24; }
    int ObjValueA24() const { return _ObjValueA24; }
    int ObjValueB24() const { return _ObjValueB24; }
    engine::Vector2 Obj25() const { return _Obj25; }
    int ObjValueA25() const { return _ObjValueA25; }
    int ObjValueB25() const { return _ObjValueB25; }
    engine::Vector2 Obj26() const { return _Obj26; }
    int ObjValueA26() const { return _ObjValueA26; }
    int ObjValueB26() const { return _ObjValueB26; }
    engine::Vector2 Obj27() const { return _Obj27; }
    int ObjValueA27() const { return _ObjValueA27; }
    int ObjValueB27() const { return _ObjValueB27; }
    engine::Vector2 Obj28() const { return _Obj28; }
    int ObjValueA28() const { return _ObjValueA28; }
    int ObjValueB28() const { return _ObjValueB28; }
    engine::Vector2 Obj29() const { return _Obj29; }
    int ObjValueA29() const { return _ObjValueA29; }
    int ObjValueB29() const { return _ObjValueB29; }
    // The last group. When all thirty are filled there is no (0, 0) tile behind them, so a walk
    // over the groups must also stop by count after this one.
    engine::Vector2 Obj30() const { return _Obj30; }
    int ObjValueA30() const { return _ObjValueA30; }
    int ObjValueB30() const { return _ObjValueB30; }

    // The text is converted once, here, and the row keeps only the vector. The caller's string can
    // go away after the call, and the getter does no parsing.
    void Set_Obj01(const std::string& value) { _Obj01 = StrToVec2(value); }
    // Stored without a range check, so a negative or very large number comes back from the getter
    // unchanged.
    void Set_ObjValueA01(int value) { _ObjValueA01 = value; }
    void Set_ObjValueB01(int value) { _ObjValueB01 = value; }
    // The setters can be called in any order, because each writes one field and reads no other.
    // The order of the list comes from the numbers in the names, not from the order of the calls.
    void Set_Obj02(const std::string& value) { _Obj02 = StrToVec2(value); }
    void Set_ObjValueA02(int value) { _ObjValueA02 = value; }
    void Set_ObjValueB02(int value) { _ObjValueB02 = value; }
    void Set_Obj03(const std::string& value) { _Obj03 = StrToVec2(value); }
    void Set_ObjValueA03(int value) { _ObjValueA03 = value; }
    void Set_ObjValueB03(int value) { _ObjValueB03 = value; }
    void Set_Obj04(const std::string& value) { _Obj04 = StrToVec2(value); }
    void Set_ObjValueA04(int value) { _ObjValueA04 = value; }
    void Set_ObjValueB04(int value) { _ObjValueB04 = value; }
    void Set_Obj05(const std::string& value) { _Obj05 = StrToVec2(value); }
    void Set_ObjValueA05(int value) { _ObjValueA05 = value; }
    void Set_ObjValueB05(int value) { _ObjValueB05 = value; }
    void Set_Obj06(const std::string& value) { _Obj06 = StrToVec2(value); }
    void Set_ObjValueA06(int value) { _ObjValueA06 = value; }
    void Set_ObjValueB06(int value) { _ObjValueB06 = value; }
    void Set_Obj07(const std::string& value) { _Obj07 = StrToVec2(value); }
    void Set_ObjValueA07(int value) { _ObjValueA07 = value; }
    void Set_ObjValueB07(int value) { _ObjValueB07 = value; }
    void Set_Obj08(const std::string& value) { _Obj08 = StrToVec2(value); }
    void Set_ObjValueA08(int value) { _ObjValueA08 = value; }
    void Set_ObjValueB08(int value) { _ObjValueB08 = value; }
    void Set_Obj09(const std::string& value) { _Obj09 = StrToVec2(value); }
    void Set_ObjValueA09(int value) { _ObjValueA09 = value; }
    void Set_ObjValueB09(int value) { _ObjValueB09 = value; }
    // Replaces the tile only. ObjValueA10 and ObjValueB10 keep their earlier numbers, so moving a
    // different target into this group takes all three setters.
    void Set_Obj10(const std::string& value) { _Obj10 = StrToVec2(value); }
    void Set_ObjValueA10(int value) { _ObjValueA10 = value; }
    void Set_ObjValueB10(int value) { _ObjValueB10 = value; }
    void Set_Obj11(const std::string& value) { _Obj11 = StrToVec2(value); }
    void Set_ObjValueA11(int value) { _ObjValueA11 = value; }
    void Set_ObjValueB11(int value) { _ObjValueB11 = value; }
    void Set_Obj12(const std::string& value) { _Obj12 = StrToVec2(value); }
    void Set_ObjValueA12(int value) { _ObjValueA12 = value; }
    void Set_ObjValueB12(int value) { _ObjValueB12 = value; }
    void Set_Obj13(const std::string& value) { _Obj13 = StrToVec2(value); }
    void Set_ObjValueA13(int value) { _ObjValueA13 = value; }
    void Set_ObjValueB13(int value) { _ObjValueB13 = value; }
    void Set_Obj14(const std::string& value) { _Obj14 = StrToVec2(value); }
    void Set_ObjValueA14(int value) { _ObjValueA14 = value; }
    void Set_ObjValueB14(int value) { _ObjValueB14 = value; }
    void Set_Obj15(const std::string& value) { _Obj15 = StrToVec2(value); }
    void Set_ObjValueA15(int value) { _ObjValueA15 = value; }
    void Set_ObjValueB15(int value) { _ObjValueB15 = value; }
    void Set_Obj16(const std::string& value) { _Obj16 = StrToVec2(value); }
    void Set_ObjValueA16(int value) { _ObjValueA16 = value; }
    void Set_ObjValueB16(int value) { _ObjValueB16 = value; }
    void Set_Obj17(const std::string& value) { _Obj17 = StrToVec2(value); }
    void Set_ObjValueA17(int value) { _ObjValueA17 = value; }
    void Set_ObjValueB17(int value) { _ObjValueB17 = value; }
    void Set_Obj18(const std::string& value) { _Obj18 = StrToVec2(value); }
    void Set_ObjValueA18(int value) { _ObjValueA18 = value; }
    void Set_ObjValueB18(int value) { _ObjValueB18 = value; }
    void Set_Obj19(const std::string& value) { _Obj19 = StrToVec2(value); }
    void Set_ObjValueA19(int value) { _ObjValueA19 = value; }
    void Set_ObjValueB19(int value) { _ObjValueB19 = value; }
    // Setting this tile to (0, 0) shortens the list to at most nineteen entries. Groups 21 to 30
    // keep their contents but fall behind the end.
    void Set_Obj20(const std::string& value) { _Obj20 = StrToVec2(value); }
    void Set_ObjValueA20(int value) { _ObjValueA20 = value; }
    void Set_ObjValueB20(int value) { _ObjValueB20 = value; }
    void Set_Obj21(const std::string& value) { _Obj21 = StrToVec2(value); }
    void Set_ObjValueA21(int value) { _ObjValueA21 = value; }
    void Set_ObjValueB21(int value) { _ObjValueB21 = value; }
    void Set_Obj22(const std::string& value) { _Obj22 = StrToVec2(value); }
    void Set_ObjValueA22(int value) { _ObjValueA22 = value; }
    void Set_ObjValueB22(int value) { _ObjValueB22 = value; }
    void Set_Obj23(const std::string& value) { _Obj23 = StrToVec2(value); }
    void Set_ObjValueA23(int value) { _ObjValueA23 = value; }
    void Set_ObjValueB23(int value) { _ObjValueB23 = value; }
    void Set_Obj24(const std::string& value) { _Obj24 = StrToVec2(value); }
    void Set_ObjValueA24(int value) { _ObjValueA24 = value; }
    void Set_ObjValueB24(int value) { _ObjValueB24 = value; }
    void Set_Obj25(const std::string& value) { _Obj25 = StrToVec2(value); }
    void Set_ObjValueA25(int value) { _ObjValueA25 = value; }
    void Set_ObjValueB25(int value) { _ObjValueB25 = value; }
    void Set_Obj26(const std::string& value) { _Obj26 = StrToVec2(value); }
    void Set_ObjValueA26(int value) { _ObjValueA26 = value; }
    void Set_ObjValueB26(int value) { _ObjValueB26 = value; }
    void Set_Obj27(const std::string& value) { _Obj27 = StrToVec2(value); }
    void Set_ObjValueA27(int value) { _ObjValueA27 = value; }
    void Set_ObjValueB27(int value) { _ObjValueB27 = value; }
    void Set_Obj28(const std::string& value) { _Obj28 = StrToVec2(value); }
    void Set_ObjValueA28(int value) { _ObjValueA28 = value; }
    void Set_ObjValueB28(int value) { _ObjValueB28 = value; }
    void Set_Obj29(const std::string& value) { _Obj29 = StrToVec2(value); }
    void Set_ObjValueA29(int value) { _ObjValueA29 = value; }
    void Set_ObjValueB29(int value) { _ObjValueB29 = value; }
    // Has an effect on the list only when groups 01 to 29 all hold a tile other than (0, 0), since
    // the first such tile ends it.
    void Set_Obj30(const std::string& value) { _Obj30 = StrToVec2(value); }
    void Set_ObjValueA30(int value) { _ObjValueA30 = value; }
    void Set_ObjValueB30(int value) { _ObjValueB30 = value; }

    // Takes the field collector by reference and returns nothing, so the description is whatever
    // it adds to f. Being a member, it may form pointers to the protected fields below, which
    // outside code cannot. A new group needs a field, its getters and setters, and an entry in
    // this description.
    static void Describe(DataRowFields<DataTargetRow>& f);

protected:
    // The fields are protected, so code outside the class and its subclasses goes through the
    // getters and setters above.
    engine::Vector2 _Obj01;
    // The initializer matters: without it, an int in a default-initialized row would hold an
    // indeterminate value, and a number that no setter touched could not be read.
    int _ObjValueA01 = 0;
    int _ObjValueB01 = 0;
    engine::Vector2 _Obj02;
    int _ObjValueA02 = 0;
    int _ObjValueB02 = 0;
    engine::Vector2 _Obj03;
    int _ObjValueA03 = 0;
    int _ObjValueB03 = 0;
    engine::Vector2 _Obj04;
    int _ObjValueA04 = 0;
    int _ObjValueB04 = 0;
    engine::Vector2 _Obj05;
    int _ObjValueA05 = 0;
    int _ObjValueB05 = 0;
    engine::Vector2 _Obj06;
    int _ObjValueA06 = 0;
    int _ObjValueB06 = 0;
    engine::Vector2 _Obj07;
    int _ObjValueA07 = 0;
    int _ObjValueB07 = 0;
    engine::Vector2 _Obj08;
    int _ObjValueA08 = 0;
    int _ObjValueB08 = 0;
    engine::Vector2 _Obj09;
    int _ObjValueA09 = 0;
    int _ObjValueB09 = 0;
    // Tile and values lie side by side, three fields to a group, up to group 30. The thirty groups
    // are separate members, not an array, so do not step from one to the next with pointer
    // arithmetic.
    engine::Vector2 _Obj10;
    int _ObjValueA10 = 0;
    int _ObjValueB10 = 0;
    engine::Vector2 _Obj11;
    int _ObjValueA11 = 0;
    int _ObjValueB11 = 0;
    engine::Vector2 _Obj12;
    int _ObjValueA12 = 0;
    int _ObjValueB12 = 0;
    engine::Vector2 _Obj13;
    int _ObjValueA13 = 0;
    int _ObjValueB13 = 0;
    engine::Vector2 _Obj14;
    int _ObjValueA14 = 0;
    int _ObjValueB14 = 0;
    engine::Vector2 _Obj15;
    int _ObjValueA15 = 0;
    int _ObjValueB15 = 0;
    engine::Vector2 _Obj16;
    int _ObjValueA16 = 0;
    int _ObjValueB16 = 0;
    engine::Vector2 _Obj17;
    int _ObjValueA17 = 0;
    int _ObjValueB17 = 0;
    engine::Vector2 _Obj18;
    int _ObjValueA18 = 0;
    int _ObjValueB18 = 0;
    engine::Vector2 _Obj19;
    int _ObjValueA19 = 0;
    int _ObjValueB19 = 0;
    // A gap is not skipped: if this tile is (0, 0) while _Obj21 is filled, the list ends at 19 and
    // group 21 is left out. Fill the groups without holes.
    engine::Vector2 _Obj20;
    int _ObjValueA20 = 0;
    int _ObjValueB20 = 0;
    engine::Vector2 _Obj21;
    int _ObjValueA21 = 0;
    int _ObjValueB21 = 0;
    engine::Vector2 _Obj22;
    int _ObjValueA22 = 0;
    int _ObjValueB22 = 0;
    engine::Vector2 _Obj23;
    int _ObjValueA23 = 0;
    int _ObjValueB23 = 0;
    engine::Vector2 _Obj24;
    int _ObjValueA24 = 0;
    int _ObjValueB24 = 0;
    engine::Vector2 _Obj25;
    int _ObjValueA25 = 0;
    int _ObjValueB25 = 0;
    engine::Vector2 _Obj26;
    int _ObjValueA26 = 0;
    int _ObjValueB26 = 0;
    engine::Vector2 _Obj27;
    int _ObjValueA27 = 0;
    int _ObjValueB27 = 0;
    engine::Vector2 _Obj28;
    int _ObjValueA28 = 0;
    int _ObjValueB28 = 0;
    engine::Vector2 _Obj29;
    int _ObjValueA29 = 0;
    int _ObjValueB29 = 0;
    // Raising the limit beyond thirty means adding members by hand, and each reader that names the
    // groups one by one has to be extended as well.
    engine::Vector2 _Obj30;
    int _ObjValueA30 = 0;
    int _ObjValueB30 = 0;
};

// Tells every including file not to instantiate the table's non-inline members itself. One source
// file must hold the matching "template class" line, or the program does not link.
extern template class DataTable<DataTargetRow>;

// Adds nothing to the template. It is a type of its own with a short name, which can be used as a
// member type and, turned into text, as the table's resource name.
class DataTarget : public DataTable<DataTargetRow> {};
