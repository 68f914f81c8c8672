/*
 * Checks how a column header becomes a column description and how a cell's text becomes a typed
 * value. CSVCellValue takes the name and type from a header such as "ID_int" and builds
 * declaration texts from them, while CSVValueHandle turns a whole header into such descriptions
 * and reads single cells by type. The cases that fail pin the logged line as well as the missing
 * value, because some kinds of refusal log and others stay silent. Two readings of a point are
 * checked side by side: ParsePoint is strict and DataRow::StrToVec2 is lenient.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/GameData/CSVCellValue.h"
#include "game/GameData/CSVValueHandle.h"
#include "game/GameData/DataClass/DataRow.h"

using CSVState::CSVVarType;
using engine::Log;

// In each of these headers the name is the text before the first underscore, and a header without
// a tag keeps its full text and gets _NONE.
TEST(CSVCellValue, NameAndTypeFromTheHeaderCell) {
    struct Case {
        const char* header;
        const char* name;
        CSVVarType type;
    };
    const Case cases[] = {
        {"ID_int", "ID", CSVVarType::_INT},
        {"Spot10_vec2", "Spot10", CSVVarType::_VECTOR2},
        {"Name", "Name", CSVVarType::_NONE},
        {"Count_uint", "Count", CSVVarType::_UINT},
        {"Big_long", "Big", CSVVarType::_LONG},
        {"Huge_ulong", "Huge", CSVVarType::_ULONG},
        {"Rate_float", "Rate", CSVVarType::_FLOAT},
        {"Flag_byte", "Flag", CSVVarType::_BYTE},
        {"Korean_str", "Korean", CSVVarType::_STRING},
        {"Obj_int_x", "Obj", CSVVarType::_INT},       // the tag may stand anywhere
        {"Mix_int_str", "Mix", CSVVarType::_STRING},  // _str is looked for first
    };
    // The case index doubles as the column number, so each descriptor must hand back a different
    // number.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const CSVCellValue cell(cases[i].header, i);
        EXPECT_EQ(cell.varName(), cases[i].name) << cases[i].header;
        EXPECT_EQ(cell.varType(), cases[i].type) << cases[i].header;
        EXPECT_EQ(cell.varColumn(), i);
    }
}

TEST(CSVCellValue, DeclarationTexts) {
    const CSVCellValue text("Name_str", 1), number("MaxGrade_int", 2), point("StartPoint_vec2", 3);
    // The expected texts are compared exactly, indentation included: eight spaces before
    // declarations and twelve before initial values.
    EXPECT_EQ(text.GetVarDeclareText(), "        protected: string _Name;");
    EXPECT_EQ(point.GetVarDeclareText(), "        protected: Vector2 _StartPoint;");
    EXPECT_EQ(number.GetVarPropertyDeclareText(),
              "        public: int MaxGrade() const { return _MaxGrade; }");
    EXPECT_EQ(text.GetVarInitText(), "            _Name = \"\";");
    EXPECT_EQ(number.GetVarInitText(), "            _MaxGrade = 0;");
    EXPECT_EQ(point.GetVarInitText(), "            _StartPoint = Vector2(0, 0);");
    EXPECT_EQ(number.GetVarSetFuncText(CSVVarType::_INT),
              "        public: void Set_MaxGrade(int value) { _MaxGrade = value; }");
    // The point setter takes the cell's text and converts it with StrToVec2, while the int setter
    // above takes a value of the field's own type.
    EXPECT_EQ(point.GetVarSetFuncText(CSVVarType::_VECTOR2),
              "        public: void Set_StartPoint(string value) { _StartPoint = StrToVec2(value); }");
    EXPECT_EQ(point.GetVarSetFuncName(), "Set_StartPoint");

    const char* names[] = {"none", "string", "int", "uint", "long", "ulong", "float", "byte", "Vector2"};
    // The cast ties the enumerators to the order of names: 0 is none and 8 is Vector2. An
    // enumerator put in between would shift the later ones against their texts.
    for (int t = 0; t <= 8; ++t) EXPECT_EQ(CSVCellValue::GetTypeString(static_cast<CSVVarType>(t)), names[t]);

    std::string contents = "a";
    CSVCellValue::LineAdd(contents, "b");
    // LineAdd appends to the given string in place and closes the line with CR and LF, so "a" plus
    // "b" becomes "ab\r\n".
    EXPECT_EQ(contents, "ab\r\n");
}

TEST(CSVValueHandle, DescriptorsFollowTheHeader) {
    // The stale column shows that an empty header clears the list as well as returning false.
    std::vector<CSVCellValue> columns{CSVCellValue("Old_int", 5)};
    EXPECT_FALSE(CSVValueHandle::GetCSVVarList({}, columns));
    EXPECT_TRUE(columns.empty());
    ASSERT_TRUE(CSVValueHandle::GetCSVVarList({"ID_int", "Name_str", "Pos_vec2"}, columns));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[2].varName(), "Pos");
    EXPECT_EQ(columns[2].varColumn(), 2);
}

TEST(CSVValueHandle, CellValueByColumnType) {
    struct Case {
        // No value means that the row has no such cell, which differs from a cell holding an empty
        // text.
        std::optional<std::string_view> cell;
        CSVVarType type;
        std::optional<CSVValue> value;
        const char* logged;  // error line, or null for none
    };
    // A number must use up the whole cell, so "6o" and " 1" are refused. 2147483648 is one above
    // the largest int32_t, so it fails as _INT but fits _LONG. The bytes EC 95 begin a three-byte
    // UTF-8 sequence and lack the third. A point is checked but handed back as its text. _NONE,
    // _UINT, _ULONG, _BYTE and a missing cell give no value and log nothing.
    const Case cases[] = {
        {"12", CSVVarType::_INT, CSVValue(int32_t{12}), nullptr},
        {"-3", CSVVarType::_INT, CSVValue(int32_t{-3}), nullptr},
        {"6o", CSVVarType::_INT, std::nullopt, "Not A Number \"6o\""},
        {"1.5", CSVVarType::_INT, std::nullopt, "Not A Number \"1.5\""},
        {" 1", CSVVarType::_INT, std::nullopt, "Not A Number \" 1\""},
        {"2147483648", CSVVarType::_INT, std::nullopt, "Not A Number \"2147483648\""},
        {"2147483648", CSVVarType::_LONG, CSVValue(int64_t{2147483648}), nullptr},
        {"0.25", CSVVarType::_FLOAT, CSVValue(0.25f), nullptr},
        {"inf", CSVVarType::_FLOAT, std::nullopt, "Not A Number \"inf\""},
        {"Bed", CSVVarType::_STRING, CSVValue(std::string("Bed")), nullptr},
        {"\xEC\x95", CSVVarType::_STRING, std::nullopt, "Not UTF-8 Text"},
        {"12_-3", CSVVarType::_VECTOR2, CSVValue(std::string("12_-3")), nullptr},
        {"5;3", CSVVarType::_VECTOR2, std::nullopt, "Not A Point \"5;3\""},
        {"1_2_3", CSVVarType::_VECTOR2, std::nullopt, "Not A Point \"1_2_3\""},
        {"7", CSVVarType::_NONE, std::nullopt, nullptr},
        {"7", CSVVarType::_UINT, std::nullopt, nullptr},
        {"7", CSVVarType::_ULONG, std::nullopt, nullptr},
        {"7", CSVVarType::_BYTE, std::nullopt, nullptr},
        {std::nullopt, CSVVarType::_INT, std::nullopt, nullptr},
        {std::nullopt, CSVVarType::_STRING, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the errors of one case out of the next comparison.
        Log::Capture log;
        const std::string label = std::string(c.cell.value_or("(missing)")) + " as type " +
                                  std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(CSVValueHandle::GetCellData(c.cell, c.type), c.value) << label;
        // The full list is compared, so a second error line fails the case just as a missing one
        // does.
        EXPECT_EQ(log.errors(), c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{})
            << label;
    }
}

TEST(CSVValueHandle, TypedFormsResetTheValueWithoutACell) {
    // The starting values are not the defaults, so a form that left its output untouched would
    // show up below.
    std::string text = "old";
    int32_t i = 9;
    int64_t l = 9;
    float f = 9;
    EXPECT_FALSE(CSVValueHandle::GetCellData(std::nullopt, text));
    EXPECT_FALSE(CSVValueHandle::GetCellData(std::nullopt, i));
    EXPECT_FALSE(CSVValueHandle::GetCellData(std::nullopt, l));
    EXPECT_FALSE(CSVValueHandle::GetCellData(std::nullopt, f));
    EXPECT_EQ(text, "");
    EXPECT_EQ(i, 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(f, 0.0f);

    EXPECT_TRUE(CSVValueHandle::GetCellData(std::string_view("Bed"), text));
    EXPECT_TRUE(CSVValueHandle::GetCellData(std::string_view("-40"), i));
    // 9000000000 does not fit 32 bits, so it must pass through the 64-bit form unshortened.
    EXPECT_TRUE(CSVValueHandle::GetCellData(std::string_view("9000000000"), l));
    EXPECT_TRUE(CSVValueHandle::GetCellData(std::string_view("0.5"), f));
    EXPECT_EQ(text, "Bed");
    EXPECT_EQ(i, -40);
    EXPECT_EQ(l, 9000000000);
    EXPECT_EQ(f, 0.5f);
}

TEST(CSVValueHandle, PointCells) {
    EXPECT_EQ(CSVValueHandle::ParsePoint("12_-3"), engine::Vector2(12, -3));
    EXPECT_EQ(CSVValueHandle::ParsePoint("0.5_1"), engine::Vector2(0.5f, 1));
    // A point is exactly two numbers with one underscore between them. "1__2" splits into three
    // parts with an empty middle one.
    for (const char* bad : {"3", "3_", "_3", "1_2_3", "a_1", "1__2"})
        EXPECT_EQ(CSVValueHandle::ParsePoint(bad), std::nullopt) << bad;

    // The row writers' reading, which the converter only reaches with checked cells.
    EXPECT_EQ(DataRow::StrToVec2("12_-3"), engine::Vector2(12, -3));
    EXPECT_EQ(DataRow::StrToVec2("0.5_1"), engine::Vector2(0.5f, 1));
    // A third part is dropped here and a missing y reads as 0, where ParsePoint refuses both
    // shapes.
    EXPECT_EQ(DataRow::StrToVec2("1_2_3"), engine::Vector2(1, 2));
    EXPECT_EQ(DataRow::StrToVec2("4"), engine::Vector2(4, 0));
}
