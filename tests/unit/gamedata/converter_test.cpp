/*
 * Runs the table converter as a separate process and checks what it reports and what it writes.
 * RunConverter gathers its exit code and messages, and the Converter fixture gives each test a
 * temporary folder and restores the engine's resource root afterwards. One test converts the
 * shipped tables, loads the results through the game's own classes and compares them with the CSV
 * files. The other lays broken tables over a copy of the shipped ones and checks the messages, the
 * exit code and which JSON files exist.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/GameData/CSVParser.h"
#include "game/GameData/DataClass/DataStage.h"
#include "game/GameData/DataClass/DataTableList.h"
#include "game/GameData/DataClass/DataText.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShippedCSV = fs::path(PURRADE_TEST_DATA_DIR) / ".." / ".." / "content" / "csv";
const fs::path kBrokenCSV = fs::path(PURRADE_TEST_DATA_DIR) / "gamedata" / "broken";

// The exit code stays -1 when the converter could not be started or did not exit normally, so
// neither case can pass for a real result such as 0 or 1.
struct ConverterRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

ConverterRun RunConverter(const fs::path& csvFolder, const fs::path& outFolder) {
    // The quotes keep a folder with spaces as one argument, and the redirection brings error
    // messages into the pipe, which carries only standard output.
    const std::string command = std::string("'") + PURRADE_CSV2JSON + "' '" + csvFolder.string() + "' '" +
                                outFolder.string() + "' 2>&1";
    ConverterRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    // Reads to the end before pclose waits for the process; a converter with more output than the
    // pipe holds would otherwise not be able to finish writing.
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Rows of a table file: its lines after the header, less the empty one after the final LF.
size_t CSVRowCount(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto lines = CSVParser::CSV2LinesToString(text);
    // A header, three rows and a final LF split into five lines, the last one empty: 5 - 1 - 1 =
    // 3. Without the final LF there are four lines, and 4 - 1 - 0 is 3 as well.
    return lines.size() - 1 - (lines.back().empty() ? 1 : 0);
}

class Converter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        oldRoot_ = engine::Resources::root();
        // The process id and the test's name keep runs at the same time from sharing a folder.
        // Leftovers under the same name are cleared before use.
        work_ = fs::temp_directory_path() / ("csv2json_" + std::to_string(getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot_);
        engine::World::Reset();
        fs::remove_all(work_);
    }

    std::string oldRoot_;
    fs::path work_;
};

}  // namespace

TEST_F(Converter, ShippedTablesConvertAndLoad) {
    const fs::path out = work_ / "GameData" / "Data";
    const ConverterRun run = RunConverter(kShippedCSV, out);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Read back the way the game does: text resources at GameData/Data/<class>.
    engine::Resources::SetRoot(work_.string());
    // Goes through the same list of tables as the game, so a table added there is covered here
    // without a change. Equal row counts show that no row was dropped or added on the way.
    for (const auto& table : DataTableList::All()) {
        const std::string path = "GameData/Data/" + std::string(table.className);
        const auto* text = engine::Resources::Load<engine::TextAsset>(path);
        ASSERT_NE(text, nullptr) << path;
        std::string error;
        const auto rows = table.load(text->text(), &error);
        ASSERT_TRUE(rows) << path << ": " << error;
        EXPECT_EQ(*rows, CSVRowCount(kShippedCSV / table.csvFile)) << path;
    }

    DataText texts;
    ASSERT_TRUE(texts.FromJson(engine::Resources::Load<engine::TextAsset>("GameData/Data/DataText")->text()));
    ASSERT_NE(texts.FindID(1), nullptr);
    // Korean text passes through as UTF-8: the same bytes as the table file's first row.
    std::string csv = engine::Resources::ReadFile((kShippedCSV / "DataText.csv").string());
    std::string firstRow = csv.substr(csv.find('\n') + 1);
    firstRow = firstRow.substr(0, firstRow.find_first_of("\r\n"));
    std::optional<std::vector<std::string>> cells = CSVParser::CSVLines2Columns(firstRow);
    ASSERT_TRUE(cells && cells->size() >= 3);
    EXPECT_EQ(texts.FindID(1)->Korean(), (*cells)[2]);
    // Looks for a byte with its high bit set, which plain ASCII never has. Without it the
    // comparison above could pass on a text that holds no Korean at all.
    EXPECT_NE(std::find_if((*cells)[2].begin(), (*cells)[2].end(), [](char c) { return c & 0x80; }),
              (*cells)[2].end());
    DataStage stages;
    ASSERT_TRUE(
        stages.FromJson(engine::Resources::Load<engine::TextAsset>("GameData/Data/DataStage")->text()));
    ASSERT_NE(stages.FindID(1), nullptr);
    EXPECT_EQ(stages.FindID(1)->LimitRightUp(), engine::Vector2(11, 11));
}

TEST_F(Converter, BrokenTablesAreReportedAndNotWritten) {
    // The shipped tables with two broken ones in place and one missing.
    const fs::path csv = work_ / "csv";
    const fs::path out = work_ / "out";
    fs::copy(kShippedCSV, csv);
    // The first copy has already placed files of the same names, so without overwrite_existing
    // this one would fail on them.
    fs::copy(kBrokenCSV, csv, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(csv / "DataCut.csv");
    // A text from an earlier good run stays until a new one is complete: the game built from it
    // still starts while the build fails.
    fs::create_directories(out);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // converter starts.
    std::ofstream(out / "DataStage.json") << "{\"list\":[]}";

    const ConverterRun run = RunConverter(csv, out);
    EXPECT_EQ(run.exitCode, 1);
    const std::string stage = (csv / "DataStage.csv").string();
    for (const std::string& line : {
             stage + ":3: Empty Cell\n",
             stage + ":4: Not A Number \"6o\"\n",
             stage + ":5: Not A Point \"5;3\"\n",
             stage + ":6: Not Match Column: 13 cells, expected 14\n",
             stage + ":7: Empty Cell\n",
             (csv / "DataText.csv").string() + ":1: Not Match Column: Englsh_str, expected English_str\n",
             "Can't Find " + (csv / "DataCut.csv").string() + "\n",
         }) {
        EXPECT_NE(run.output.find(line), std::string::npos) << "missing: " << line << "in:\n" << run.output;
    }
    // Line 2 and 8 are good and the empty line after the final LF is not a row.
    EXPECT_EQ(run.output.find(stage + ":2:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(stage + ":8:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(stage + ":9:"), std::string::npos) << run.output;

    std::ifstream earlier(out / "DataStage.json");
    // The earlier text must be unchanged to the byte, while DataText and DataCut, which had none,
    // must not appear. Tables without errors are still written in the same failing run.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "{\"list\":[]}");
    EXPECT_FALSE(fs::exists(out / "DataText.json"));
    EXPECT_FALSE(fs::exists(out / "DataCut.json"));
    EXPECT_TRUE(fs::exists(out / "DataCat.json"));
    EXPECT_TRUE(fs::exists(out / "DataTarget.json"));
    // Nothing half-written is left beside the texts.
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
}
