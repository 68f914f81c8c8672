/*
 * Checks that integer preferences reach the disk through Save, that a failed save leaves the old
 * file whole, and that a file which cannot be used is kept under another name. Restart imitates a
 * new run by resetting the world and choosing the same data folder again, so just what is on disk
 * carries over. ReadAll and WriteAll go around Prefs to inspect or plant the exact bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Prefs reads the file.
    std::ofstream(p, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("purrade-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; the folder is named after the
        // test, so tests do not share one.
        fs::remove_all(dir);
        Restart();
    }
    void TearDown() override {
        World::Reset();
        fs::remove_all(dir);
    }
    // A new run on the same data folder.
    void Restart() {
        World::Reset();
        // Set after the reset, so that the reset cannot undo it.
        Platform::SetDataPath((dir / "data").string());
    }
    fs::path file() const { return dir / "data" / "prefs.json"; }
    fs::path dir;
};

TEST_F(PrefsTest, ValuesSurviveARestartOnlyOnceSaved) {
    EXPECT_FALSE(fs::exists(dir / "data"));
    EXPECT_FALSE(Prefs::HasKey("Device"));
    EXPECT_EQ(Prefs::GetInt("Device", 7), 7);
    EXPECT_TRUE(fs::is_directory(dir / "data"));  // made on first use

    Prefs::SetInt("Device", 2);
    Prefs::SetInt("Volume", -5);
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    EXPECT_EQ(Prefs::GetInt("Device"), 2);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Device"));  // never saved

    Prefs::SetInt("Device", 2);
    Prefs::SetInt("Volume", -5);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("Device"), 2);
    EXPECT_EQ(Prefs::GetInt("Volume"), -5);
    EXPECT_FALSE(Prefs::HasKey("Gone"));

    Prefs::DeleteAll();
    // Deleting needs a Save as well before it holds across a restart.
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Device"));
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
}

TEST_F(PrefsTest, FailedSaveKeepsTheLastGoodFile) {
    Prefs::SetInt("Device", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string good = ReadAll(file());

    // A folder where the temporary file should go makes the write fail before the rename.
    fs::create_directory(file().string() + ".tmp");
    Prefs::SetInt("Device", 3);
    Log::Capture capture;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(ReadAll(file()), good);

    // The change is still pending and goes out once the way is clear.
    fs::remove(file().string() + ".tmp");
    EXPECT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("Device"), 3);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideNotOverwritten) {
    // In turn: a cut-off object, an array instead of an object, a text value, a fraction, and a
    // whole number beyond the 32-bit limit of 2147483647. One bad value rejects the file.
    const char* bad[] = {"{\"Device\": 2", "[1, 2]", "{\"Device\": \"two\"}", "{\"Device\": 1.5}",
                         "{\"Device\": 99999999999}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        Restart();
        fs::create_directories(dir / "data");
        WriteAll(file(), text);

        Log::Capture capture;
        // The file is read on this first access and not in Restart, which is why it could be
        // planted after the restart and why the capture is already in place.
        EXPECT_FALSE(Prefs::HasKey("Device"));
        EXPECT_EQ(capture.errors().size(), 1u);
        EXPECT_EQ(ReadAll(file().string() + ".corrupt"), text);

        Prefs::SetInt("Device", 4);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadAll(file().string() + ".corrupt"), text);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Device"), 4);
    }

    // A second bad file does not replace the first one kept aside.
    WriteAll(file(), "again");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Device"));
    EXPECT_EQ(ReadAll(file().string() + ".corrupt2"), "again");
    // The loop wipes the folder on each pass, so the file kept aside is the one from its last
    // case.
    EXPECT_EQ(ReadAll(file().string() + ".corrupt"), bad[4]);
}

}  // namespace
