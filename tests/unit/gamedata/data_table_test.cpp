/*
 * Exercises a table of rows through its three ways in: rows added by hand, JSON table texts and
 * CSV files. BedRow names its columns once in Describe, and the header check, the cell setters and
 * the JSON members are all expected to follow that list. A bad JSON text empties the table and
 * gives one error, whereas a bad CSV line is reported with its number and the other lines are
 * kept. ConvertCSV gathers those reports, so the tests can compare them as a list.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/GameData/DataClass/DataRow.h"
#include "game/GameData/DataClass/DataTable.h"

namespace {

// A small row of each column kind, laid out like the shipped ones.
class BedRow : public DataRow {
public:
    const std::string& Name() const { return _Name; }
    engine::Vector2 Pos() const { return _Pos; }
    int Grade() const { return _Grade; }
    void Set_Name(const std::string& value) { _Name = value; }
    // Takes the cell's text rather than a vector, so a point column can be set straight from the
    // file.
    void Set_Pos(const std::string& value) { _Pos = StrToVec2(value); }
    void Set_Grade(int value) { _Grade = value; }

    // The order here is the column order, with the ID in front of it: the header must read ID_int,
    // Name_str, Pos_vec2, Grade_int, and ToJson writes its members in the same order. The kind
    // chosen (Text, Point, Int) decides the tag expected in the header, and the JSON member is the
    // name with an underscore in front, such as _Name.
    static void Describe(DataRowFields<BedRow>& f) {
        f.Text("Name", &BedRow::_Name, &BedRow::Set_Name);
        f.Point("Pos", &BedRow::_Pos, &BedRow::Set_Pos);
        f.Int("Grade", &BedRow::_Grade, &BedRow::Set_Grade);
    }

protected:
    std::string _Name;
    engine::Vector2 _Pos;
    int _Grade = 0;
};
class BedTable : public DataTable<BedRow> {};

using Rejects = std::vector<std::pair<int, std::string>>;

// Runs one conversion and returns its reports as pairs of line number and reason, in the order
// they came. The result of FromCSV goes to ok when a caller passes it, since a conversion can fail
// and still leave rows in the table.
Rejects ConvertCSV(BedTable& table, std::string_view csv, bool* ok = nullptr) {
    Rejects rejects;
    const bool converted =
        table.FromCSV(csv, [&](int line, const std::string& reason) { rejects.emplace_back(line, reason); });
    if (ok) *ok = converted;
    return rejects;
}

// Position and grade keep their defaults, as the lookups need just an ID and a name to tell rows
// apart.
BedRow MakeRow(int id, const char* name) {
    BedRow row;
    row.Set_ID(id);
    row.Set_Name(name);
    return row;
}

}  // namespace

TEST(DataTable, LookupsByIndexAndFirstMatchingID) {
    BedTable table;
    EXPECT_EQ(table.GetRow(0), nullptr);
    // -1 is the ID of a row that has none set, yet in an empty table it must still find nothing.
    EXPECT_EQ(table.FindID(-1), nullptr);

    table.AddList(MakeRow(3, "first"));
    table.AddList(MakeRow(8, "other"));
    table.AddList(MakeRow(3, "second"));
    table.AddList(BedRow());  // no ID set: -1
    ASSERT_NE(table.GetRow(0), nullptr);
    EXPECT_EQ(table.GetRow(2)->Name(), "second");
    EXPECT_EQ(table.GetRow(-1), nullptr);
    // Four rows have the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(table.GetRow(4), nullptr);
    EXPECT_EQ(table.FindID(3)->Name(), "first");
    // The pointers are compared, not the contents: both lookups must lead to the same stored row.
    EXPECT_EQ(table.FindID(3), table.GetRow(0));
    EXPECT_EQ(table.FindID(-1), table.GetRow(3));
    EXPECT_EQ(table.FindID(5), nullptr);

    table.Clear();
    EXPECT_TRUE(table.list.empty());
    EXPECT_EQ(table.FindID(3), nullptr);
}

TEST(DataTable, TableTextMembersMissingKeepDefaultsAndUnknownAreSkipped) {
    BedTable table;
    std::string error;
    // The decoys are a "list" inside "version" and an "_ID" inside "_Extra". Neither may be taken
    // for the table's own list or the row's own ID, so skipping an unknown member has to skip its
    // nested values too.
    ASSERT_TRUE(table.FromJson(R"({"version": {"a": [1, {"list": []}]}, "list": [
        {"_ID": 7, "_Name": "Bed", "_Pos": {"x": 3, "y": 4}, "_Grade": 2},
        {"_Name": "no id", "_Extra": [1, [2, {"_ID": 5}]], "_Pos": {"y": 1.5, "z": {"x": 9}}},
        {"_ID": 9, "_Grade": 4.0},
        {}
    ], "trailer": null})",
                               &error))
        << error;
    ASSERT_EQ(table.list.size(), 4u);
    EXPECT_EQ(table.list[0]._ID, 7);
    EXPECT_EQ(table.list[0].Name(), "Bed");
    EXPECT_EQ(table.list[0].Pos(), engine::Vector2(3, 4));
    EXPECT_EQ(table.list[0].Grade(), 2);
    EXPECT_EQ(table.list[1]._ID, -1);
    // The missing x stays 0. The x of 9 belongs to the unknown member z and must not leak into the
    // point.
    EXPECT_EQ(table.list[1].Pos(), engine::Vector2(0, 1.5f));
    EXPECT_EQ(table.list[2].Name(), "");
    // 4.0 has no fraction, so it passes as a whole number, while 1.5 is refused in the next test.
    EXPECT_EQ(table.list[2].Grade(), 4);
    EXPECT_EQ(table.list[3]._ID, -1);
    EXPECT_EQ(table.list[3].Pos(), engine::Vector2(0, 0));
    // A row without an ID is never found by a real one.
    EXPECT_EQ(table.FindID(5), nullptr);
}

TEST(DataTable, RefusesTextsThatAreNotTableTexts) {
    struct Case {
        const char* text;
        const char* error;  // part of the message
    };
    const Case cases[] = {
        {R"({"list": [{"_ID": 1}, {"_ID": "2"}]})", "list[1]: _ID: expected a whole number"},
        {R"({"list": [{"_ID": 1.5}]})", "list[0]: _ID: expected a whole number"},
        {R"({"list": [{"_ID": 4294967296}]})", "list[0]: _ID: expected a whole number"},
        {R"({"list": [{"_Name": 3}]})", "list[0]: _Name: expected a text"},
        {R"({"list": [{"_Pos": [1, 2]}]})", "list[0]: _Pos: expected an object with x and y"},
        {R"({"list": [{"_Pos": {"x": "1"}}]})", "list[0]: _Pos.x: expected a number"},
        {R"({"list": [{"_ID": 1}, 5]})", "list[1]: expected a row object"},
        {R"({"list": {"_ID": 1}})", "\"list\" is not an array"},
        {R"({"rows": []})", "no \"list\" member"},
        {R"([{"_ID": 1}])", "expected a table text object"},
        {"{\"list\": [\n  {\"_ID\": 1,}\n]}", "line 2, column 13"},
        {R"({"list": []} x)", "syntax error"},
        {"", "syntax error"},
    };
    for (const auto& c : cases) {
        BedTable table;
        // The row from before must be gone after a failed read, and so must good rows that precede
        // the bad one, as in the first case.
        table.AddList(MakeRow(1, "before"));
        std::string error;
        EXPECT_FALSE(table.FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        EXPECT_TRUE(table.list.empty()) << c.text;
    }
}

TEST(DataTable, ConvertsTableFilesAndWritesTableTexts) {
    BedTable table;
    bool ok = false;
    // The second name holds quotes and a backslash. They mean nothing special in the file, but
    // must be escaped in the JSON written below.
    EXPECT_EQ(
        ConvertCSV(table,
                   "ID_int,Name_str,Pos_vec2,Grade_int\r\n7,Bed,3_4,2\r\n8,Say \"hi\" \\o/,-0.5_12,-1\r\n",
                   &ok),
        Rejects{});
    EXPECT_TRUE(ok);
    ASSERT_EQ(table.list.size(), 2u);
    EXPECT_EQ(table.list[0]._ID, 7);
    EXPECT_EQ(table.list[0].Name(), "Bed");
    EXPECT_EQ(table.list[0].Pos(), engine::Vector2(3, 4));
    EXPECT_EQ(table.list[1].Name(), "Say \"hi\" \\o/");

    // The text is plain JSON in column order, and reads back into the same rows.
    const std::string text = table.ToJson();
    // ordered_json keeps members as they stand in the text. The plain json type sorts them by
    // name, which would hide the order checked here.
    const auto parsed = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : parsed["list"][1].items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"_ID", "_Name", "_Pos", "_Grade"}));
    // -0.5 is exact in binary, so comparing for equality is sound even after the trip through
    // float and text.
    EXPECT_EQ(parsed["list"][1]["_Pos"]["x"], -0.5);

    BedTable reread;
    ASSERT_TRUE(reread.FromJson(text));
    ASSERT_EQ(reread.list.size(), 2u);
    EXPECT_EQ(reread.list[1].Name(), table.list[1].Name());
    EXPECT_EQ(reread.list[1].Pos(), engine::Vector2(-0.5f, 12));
    EXPECT_EQ(reread.list[1].Grade(), -1);
    // A table without rows still writes its "list" member, which FromJson requires.
    EXPECT_EQ(BedTable().ToJson(), "{\"list\":[]}\n");
}

TEST(DataTable, ConverterRefusesBrokenLinesAndKeepsTheRest) {
    BedTable table;
    bool ok = true;
    const Rejects rejects = ConvertCSV(table,
                                       "\xEF\xBB\xBFID_int,Name_str,Pos_vec2,Grade_int\n"
                                       "1,Bed,3_4,2\n"
                                       "5,,2_2,1\n"
                                       "6,Sofa,1_1,x1\n"
                                       "7,Sofa,1-1,1\n"
                                       "8,Sofa,1_1\n"
                                       "\n"
                                       "9,Sofa,1_1,3,4\n"
                                       "10,Rug,0_0,1\n",
                                       &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rejects, (Rejects{{3, "Empty Cell"},
                                {4, "Not A Number \"x1\""},
                                {5, "Not A Point \"1-1\""},
                                {6, "Not Match Column: 3 cells, expected 4"},
                                {7, "Empty Cell"},
                                {8, "Not Match Column: 5 cells, expected 4"}}));
    // The rows with the IDs 1 and 10 are kept although the conversion as a whole returned false.
    ASSERT_EQ(table.list.size(), 2u);
    EXPECT_EQ(table.list[1]._ID, 10);

    // Only the empty line after the final LF is not a row; without it the last line still counts.
    EXPECT_EQ(ConvertCSV(table, "ID_int,Name_str,Pos_vec2,Grade_int\n1,Bed,3_4,2", &ok), Rejects{});
    EXPECT_TRUE(ok);
    // One row, not three: a new conversion replaces what the table held before.
    EXPECT_EQ(table.list.size(), 1u);
}

TEST(DataTable, ConverterRefusesAHeaderThatIsNotTheTables) {
    struct Case {
        const char* csv;
        Rejects rejects;
    };
    // With the right number of columns, each wrong one gets its own report, so two swapped columns
    // give two. A wrong number of columns gives a single report, and so does an empty cell.
    const Case cases[] = {
        {"ID_int,Name_str,Pos_str,Grade_int\n1,a,b,2\n",
         {{1, "Not Match Column: Pos_str, expected Pos_vec2"}}},
        {"ID_int,Name_str,Grade_int,Pos_vec2\n",
         {{1, "Not Match Column: Grade_int, expected Pos_vec2"},
          {1, "Not Match Column: Pos_vec2, expected Grade_int"}}},
        {"ID_int,Name_str,Pos_vec2\n", {{1, "Not Match Column: 3 columns, expected 4"}}},
        {"ID_int,Name,Pos_vec2,Grade_int\n", {{1, "Not Match Column: Name, expected Name_str"}}},
        {"ID_int,,Pos_vec2,Grade_int\n", {{1, "Empty Cell"}}},
        {"", {{1, "Empty Cell"}}},
    };
    for (const auto& c : cases) {
        BedTable table;
        bool ok = true;
        EXPECT_EQ(ConvertCSV(table, c.csv, &ok), c.rejects) << c.csv;
        EXPECT_FALSE(ok) << c.csv;
        // A refused header stops the conversion before its rows, so the data line in the first
        // case adds nothing.
        EXPECT_TRUE(table.list.empty()) << c.csv;
    }
}
