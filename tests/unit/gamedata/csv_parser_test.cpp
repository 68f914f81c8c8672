/*
 * Follows table text from raw bytes to cells: text is split into lines at LF, a line into cells at
 * commas, and the header is the first line read the same way. The line splitter leaves a CR at the
 * end of a line and the cell splitter removes it, so the two depend on each other. The file tests
 * use a temporary folder and their own resources root, which the fixture puts back afterwards.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/GameData/CSVParser.h"

namespace fs = std::filesystem;
using engine::Log;
using Cells = std::optional<std::vector<std::string>>;

TEST(CSVParser, SplitsLinesAtLFKeepingTheLastEmptyLine) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(CSVParser::CSV2LinesToString("a\nb\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(CSVParser::CSV2LinesToString("a\r\nb"), (Lines{"a\r", "b"}));
    // An empty text still gives one line, so the result here is never an empty list.
    EXPECT_EQ(CSVParser::CSV2LinesToString(""), (Lines{""}));
}

TEST(CSVParser, SplitsCellsAtCommasAndCutsAtTheFirstCR) {
    struct Case {
        const char* line;
        Cells cells;
    };
    // Text after the first CR is lost, commas included: "1,x\ry,2" gives two cells, not three.
    const Case cases[] = {
        {"7,Bed,3_4\r", std::vector<std::string>{"7", "Bed", "3_4"}},
        {"a,b", std::vector<std::string>{"a", "b"}},  // no quoting: a comma always splits
        {"\"a,b\"", std::vector<std::string>{"\"a", "b\""}},
        {"1,x\ry,2", std::vector<std::string>{"1", "x"}},
        {"5", std::vector<std::string>{"5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVParser::CSVLines2Columns(c.line), c.cells) << c.line;
}

TEST(CSVParser, RejectsALineWithAnEmptyCell) {
    // One empty cell refuses the whole line. "1,\r2" is cut to "1," first, which leaves its second
    // cell empty.
    for (const char* line : {"5,,2", "", "\r", "a,", ",a", "1,\r2"}) {
        Log::Capture log;
        EXPECT_EQ(CSVParser::CSVLines2Columns(line), std::nullopt) << line;
        EXPECT_EQ(log.errors(), std::vector<std::string>{"Empty Cell"}) << line;
    }
}

TEST(CSVParser, FirstLineIsTheHeader) {
    EXPECT_EQ(CSVParser::CSVFirstLine("ID_int,Name_str\r\n1,a\n"),
              (std::vector<std::string>{"ID_int", "Name_str"}));
    Log::Capture log;
    EXPECT_EQ(CSVParser::CSVFirstLine("\n1,a"), std::nullopt);
    EXPECT_TRUE(log.Contains("Empty Cell"));
}

TEST(CSVParser, SafePathEnd) {
    EXPECT_EQ(CSVParser::SafePathEnd(""), "");
    EXPECT_EQ(CSVParser::SafePathEnd("Data"), "Data/");
    EXPECT_EQ(CSVParser::SafePathEnd("Data/"), "Data/");
}

class CSVParserFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The old root must be read before SetRoot replaces it, or TearDown could not restore it.
        oldRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR "/gamedata");
        // The process number keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("csvparser_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        engine::Resources::SetRoot(oldRoot_);
        engine::World::Reset();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        // Binary mode keeps CR and LF as given. The unnamed stream closes at the end of this
        // statement, so the bytes are written before the path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    std::string oldRoot_;
    fs::path dir_;
};

TEST_F(CSVParserFiles, LinesOfATextResource) {
    EXPECT_EQ(CSVParser::CSV2LinesToPath("Lines"),
              (std::vector<std::string>{"ID_int,Name_str\r", "7,Bed\r", ""}));
    Log::Capture log;
    EXPECT_EQ(CSVParser::CSV2LinesToPath("NoSuchTable"), std::nullopt);
    EXPECT_TRUE(log.Contains("Can't Find NoSuchTable"));
}

TEST_F(CSVParserFiles, ReadsRawBytesThroughATemporaryCopy) {
    const std::string file = Write("Table.csv", "ID_int\r\n\xEC\x95\x88\n");
    // A leftover copy under the temporary name must neither stop the read nor end up in its
    // result.
    Write("Table.csv+temp.csv", "left over from an earlier read");
    auto bytes = CSVParser::SafeFCSVEncoding(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "ID_int\r\n\xEC\x95\x88\n");
    EXPECT_FALSE(fs::exists(file + "+temp.csv"));
    EXPECT_TRUE(fs::exists(file));

    // An empty file counts as no content: the result is nullopt, not an empty buffer.
    EXPECT_EQ(CSVParser::SafeFCSVEncoding(Write("Empty.csv", "")), std::nullopt);

    Log::Capture log;
    EXPECT_EQ(CSVParser::SafeFCSVEncoding((dir_ / "Missing.csv").string()), std::nullopt);
    EXPECT_TRUE(log.Contains("null"));
}
