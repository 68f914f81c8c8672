/*
 * Checks that the table classes agree with the CSV headers they are loaded from. The first test
 * writes out the expected header of each table, makes one row whose cells encode their own column
 * number, converts that text to JSON and compares the members in column order. The second test
 * loads a stage row from JSON and reads it back through its accessors. Together they catch a
 * renamed, missing or swapped column.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/GameData/DataClass/DataStage.h"
#include "game/GameData/DataClass/DataTableList.h"

namespace {

// Joins cells with commas. The separator depends on whether text has been written yet, so the
// first cell must not be empty; the callers here pass none that are.
std::string Join(const std::vector<std::string>& cells) {
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : ",") + c;
    return out;
}

// Builds a run of numbered columns with both ends included. Numbered("Map", 1, 30, "_int", true)
// gives Map01_int to Map30_int, while without twoDigits the numbers stay unpadded, as in
// Spot1_vec2 to Spot10_vec2.
std::string Numbered(const std::string& prefix, int first, int last, const std::string& tag,
                     bool twoDigits = false) {
    std::vector<std::string> cells;
    for (int n = first; n <= last; ++n) {
        std::string num = std::to_string(n);
        if (twoDigits && n < 10) num = "0" + num;
        cells.push_back(prefix + num + tag);
    }
    return Join(cells);
}

// The three columns of a group stand next to each other: Obj01, ObjValueA01, ObjValueB01, then
// Obj02. Thirty groups make 90 columns, or 91 with the ID.
std::string TargetGroups() {
    std::vector<std::string> cells;
    for (int n = 1; n <= 30; ++n) {
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        cells.push_back("Obj" + nn + "_vec2,ObjValueA" + nn + "_int,ObjValueB" + nn + "_int");
    }
    return Join(cells);
}

// Each table's header as the designers write it, in load order.
std::vector<std::pair<std::string, std::string>> ExpectedHeaders() {
    // The floor, high and object map tables share this header.
    const std::string maps = "ID_int," + Numbered("Map", 1, 30, "_int", true);
    // Entries are matched to DataTableList::All() by position, so a new table must be added here
    // at the same place. The text after a column's underscore is its type. Spellings such as
    // Datacost, BuyCostiD and ObjcetSector must stay as they are, because the test compares them
    // letter by letter.
    return {
        {"DataAdditive", "ID_int,Name_str,Desc_str"},
        {"DataCat",
         "ID_int,Name_str,IconName_str,Type_int,BaseHeart_int,LikeFntType_int,LikeFntValue_int,LikeActValue_"
         "int,"
         "LikeFlavorID1_int,LikeFlavorValue1_int,LikeFlavorID2_int,LikeFlavorValue2_int,LikeFlavorID3_int,"
         "LikeFlavorValue3_int,DisLikeFlavorID1_int,DisLikeFlavorValue1_int,DisLikeFlavorID2_int,"
         "DisLikeFlavorValue2_int,DefaultFlavorValue_int"},
        {"DataCondition", "ID_int,Name_str,ConditionType_int,Value_int,RewardID_int"},
        {"Datacost", "ID_int,Name_str,IconName_str,CostType_int,Value_int"},
        {"DataCut", "ID_int,Name_str,Desc_str"},
        {"DataFloorMap", maps},
        {"DataFurniture",
         "ID_int,Name_str,iconName_str,FntType_int,OpenConditionID_int,BuyCostiD_int,MaxGrade_int," +
             Numbered("UpgradeCostID", 1, 6, "_int") + "," + Numbered("FurniturePos", 1, 3, "_int") + "," +
             Numbered("FightPosID", 1, 3, "_int") + ",involveCatID_int"},
        {"DataHighMap", maps},
        {"DataItem", "ID_int,Name_str,IconName_str,Type_int,LikeFlavorID_int,LikeFlavorValue_int"},
        {"DataMap", "ID_int,Sector1_int"},
        {"DataReward", "ID_int,Name_str,IconName_str,RewardType_int,Value1_int,Value2_int"},
        {"DataSector", "ID_int," + Numbered("Spot", 1, 10, "_vec2")},
        {"DataStage",
         "ID_int,Direction_str,StartPoint_vec2,FloorMapID_int,HighMapID_int,ObjcetSector_int,LimitLeftDown_"
         "vec2,"
         "LimitRightUp_vec2,TagetType_int,StageTime_int,TargetDataID_int,TargetReturn_vec2,TargetReturnValue_"
         "int,"
         "RewardID_int"},
        {"DataTarget", "ID_int," + TargetGroups()},
        {"DataFurniturePos", "ID_int,Pos1_vec2,Pos2_vec2,Pos3_vec2"},
        {"DataShopProduct",
         "ID_int,Name_str,IconName_str,PublishType_int,Order_int,ButtonType_int,CostID_int,RewardID_int"},
        {"DataObjectMap", maps},
        {"DataShopList", "ID_int,Name_str,ProductType_int," + Numbered("ProductNo", 1, 6, "_int")},
        {"DataText", "ID_int,Name_str,Korean_str,English_str"},
        {"DataGameLevel", "ID_int,Name_str,TargetCount_int,RewardID_int"},
    };
}

// Cuts a line at its commas and keeps empty cells. The last cell has no comma after it and is
// added after the loop, so the result has at least one element.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(line.substr(start, comma - start));
    out.push_back(line.substr(start));
    return out;
}

}  // namespace

// Every column of every table reaches its own member, in column order: a row whose cells are
// all different comes back member by member.
TEST(TableColumns, EveryTableTakesItsColumnsInOrder) {
    const auto expected = ExpectedHeaders();
    const auto& tables = DataTableList::All();
    // The loop below indexes expected with the same t, so a different number of tables has to stop
    // the test here.
    ASSERT_EQ(tables.size(), expected.size());
    for (size_t t = 0; t < tables.size(); ++t) {
        const auto& [name, header] = expected[t];
        EXPECT_EQ(tables[t].className, name);
        EXPECT_EQ(tables[t].csvFile, name + ".csv");

        const auto columns = Split(header);
        std::vector<std::string> cells;
        // A cell holds its column number in the form its type needs. For DataStage, column 1 (ID)
        // is 1, column 2 (Direction) is t2 and column 3 (StartPoint) is 3_-3. The opposite sign of
        // y reveals swapped coordinates.
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string v = std::to_string(c + 1);
            // The tag keeps its underscore, so it is compared with "_str" and "_vec2"; other tags
            // are treated as whole numbers.
            const std::string tag = columns[c].substr(columns[c].find('_'));
            cells.push_back(tag == "_str" ? "t" + v : tag == "_vec2" ? v + "_-" + v : v);
        }
        std::string json;
        // The callback turns a reported line into a test failure with the table name, line and
        // reason, so a failed conversion explains itself.
        ASSERT_TRUE(tables[t].convert(header + "\n" + Join(cells) + "\n", json,
                                      [&](int line, const std::string& reason) {
                                          ADD_FAILURE() << name << ":" << line << ": " << reason;
                                      }))
            << name;
        // ordered_json keeps members in the order they were written. Plain json sorts them by
        // name, which would put _Direction before _ID and break the comparison by position.
        const auto row = nlohmann::ordered_json::parse(json)["list"].at(0);
        // Must stop on a mismatch, because the loop below uses c as an index into columns without
        // a bounds check.
        ASSERT_EQ(row.size(), columns.size()) << name;
        size_t c = 0;
        // c moves along with the members, so the n-th member is checked against the n-th column
        // for its name, type and value.
        for (const auto& [member, value] : row.items()) {
            const std::string column = columns[c].substr(0, columns[c].find('_'));
            EXPECT_EQ(member, "_" + column) << name;
            const std::string tag = columns[c].substr(columns[c].find('_'));
            const int v = static_cast<int>(c + 1);
            if (tag == "_str") {
                EXPECT_EQ(value, "t" + std::to_string(v)) << name << " " << member;
            } else if (tag == "_vec2") {
                EXPECT_EQ(value, (nlohmann::json{{"x", v}, {"y", -v}})) << name << " " << member;
            } else {
                EXPECT_EQ(value, v) << name << " " << member;
            }
            ++c;
        }
    }
}

// The accessors read the members the table text fills.
TEST(TableColumns, AccessorsReadTheirOwnMembers) {
    DataStage stages;
    // Apart from the ID, the values run from 3 to 18 without a repeat, so an accessor that reads a
    // neighbouring member returns a wrong number.
    ASSERT_TRUE(stages.FromJson(R"({"list": [{"_ID": 4, "_Direction": "L", "_StartPoint": {"x": 3, "y": 4},
        "_FloorMapID": 5, "_HighMapID": 6, "_ObjcetSector": 7, "_LimitLeftDown": {"x": 8, "y": 9},
        "_LimitRightUp": {"x": 10, "y": 11}, "_TagetType": 12, "_StageTime": 13, "_TargetDataID": 14,
        "_TargetReturn": {"x": 15, "y": 16}, "_TargetReturnValue": 17, "_RewardID": 18}]})"));
    // The result of FindID is dereferenced unchecked, which relies on the row with ID 4 loaded
    // just above.
    const DataStage::Row& s = *stages.FindID(4);
    // The row keeps the direction as its letter; LoadStage is what turns it into a Direction
    // value.
    EXPECT_EQ(s.Direction(), "L");
    EXPECT_EQ(s.StartPoint(), engine::Vector2(3, 4));
    EXPECT_EQ(s.FloorMapID(), 5);
    EXPECT_EQ(s.HighMapID(), 6);
    EXPECT_EQ(s.ObjcetSector(), 7);
    EXPECT_EQ(s.LimitLeftDown(), engine::Vector2(8, 9));
    EXPECT_EQ(s.LimitRightUp(), engine::Vector2(10, 11));
    // The target type is likewise a plain number at this level, so 12 passes through unchanged.
    EXPECT_EQ(s.TagetType(), 12);
    EXPECT_EQ(s.StageTime(), 13);
    EXPECT_EQ(s.TargetDataID(), 14);
    EXPECT_EQ(s.TargetReturn(), engine::Vector2(15, 16));
    EXPECT_EQ(s.TargetReturnValue(), 17);
    EXPECT_EQ(s.RewardID(), 18);
}
