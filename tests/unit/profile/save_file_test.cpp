/*
 * Takes the save file through a first start, a full round trip and a series of old, damaged,
 * oversized and unreadable contents. The loading tests follow one path: put a file where the save
 * belongs, capture the log, start the profile, then look at the record, the log and the files in
 * the folder. A file that holds a JSON object is mended member by member, while anything else is
 * set aside and a fresh record takes its place. The log capture has to begin before
 * StartProfile(), because the loading and its messages happen there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/profile/ProfileFixture.h"

using nlohmann::ordered_json;

namespace {

using SaveFile = ProfileFixture;

// The members of a save in the order they are written. The first-run test compares the complete
// list, so a member that is added, removed or moved in the record has to be changed here too.
const std::vector<std::string> kFileOrder = {"catJelly",
                                             "catnip",
                                             "bell",
                                             "sectors",
                                             "invenItemInfos",
                                             "invenFntInfos",
                                             "fieldFntInfos",
                                             "baseCatInfos",
                                             "fntCatInfos",
                                             "catAmount",
                                             "catLineAmount",
                                             "registerFntIDs",
                                             "registerItemIDs",
                                             "registerCatIDs",
                                             "doneConditionIDs",
                                             "clearStage",
                                             "isUILevelUp",
                                             "newSectorNo",
                                             "newFntLst",
                                             "catLineIDList",
                                             "ShopPartIsOpen",
                                             "ShopPartNum",
                                             "ShopProdIsBuy",
                                             "lastSpeacialProd",
                                             "lastFntProd",
                                             "lastItemProd",
                                             "lastCatJellyProd",
                                             "lastCatnipProd",
                                             "lastBellProd",
                                             "instFntID",
                                             "cheatingNO",
                                             "UILevel",
                                             "savedTime",
                                             "restSec",
                                             "soundOnOff",
                                             "musicOnOff",
                                             "isControlPad",
                                             "padPositionNo",
                                             "isADAgree",
                                             "_device",
                                             "gameCount",
                                             "catIDs",
                                             "gameLevel",
                                             "hitHighDieCount",
                                             "fallDieCount",
                                             "edgeDieCount",
                                             "catHitDiecount",
                                             "lastAccessDate",
                                             "highScore",
                                             "todayHighScore",
                                             "todayScores",
                                             "todayHighScoreCount",
                                             "todayGameCount",
                                             "firstAccessDate",
                                             "latelyHighScore",
                                             "timeIntervalDay",
                                             "gachaCount",
                                             "gachaPickcount",
                                             "listStageHigh",
                                             "listStageGrandSlam",
                                             "isGrandSlam",
                                             "todayGrandSlamCount",
                                             "isSeenTodayAD50",
                                             "stageLimit",
                                             "noticeArchiveCatList",
                                             "adSeenCount",
                                             "seenTutorial1",
                                             "listSeenTutorial",
                                             "isColorBlind", "wonCutNums"};

// ordered_json keeps the members in the order of the text. The plain json type would sort them by
// name and hide a change of order.
std::vector<std::string> Keys(const ordered_json& j) {
    std::vector<std::string> keys;
    for (auto& [key, value] : j.items()) keys.push_back(key);
    return keys;
}

TEST_F(SaveFile, FirstRunWritesTheDefaultsInFileOrderWithMapOneAndBaseCatOne) {
    StartProfile();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    // Kept as raw text first, because line breaks and a UTF-8 byte order mark can no longer be
    // seen once the JSON is parsed.
    const std::string text = ReadSaveText();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact, in one piece";
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    const ordered_json j = ordered_json::parse(text);
    EXPECT_EQ(Keys(j), kFileOrder);

    // The time on the fixture's clock. On a first run savedTime, lastAccessDate and
    // firstAccessDate all take it.
    const std::string now = "2026-03-15 12:00:00";
    // Slot 0 names the leading cat, and 10000 there is the guide cat. The other 99 slots start at
    // 0.
    std::vector<int> catIDs(100, 0);
    catIDs[0] = 10000;
    // Empty lists are spelled ordered_json::array() because a bare {} would become null and not
    // equal an empty array.
    const ordered_json expected = {
        {"catJelly", 10},
        {"catnip", 0},
        {"sectors", {1}},
        {"catAmount", 2},
        {"newSectorNo", 1},
        {"catLineAmount", 3},
        {"instFntID", 1},
        {"catIDs", catIDs},
        {"ShopPartNum", {1, 2, 3, 4, 5, 6}},
        {"ShopPartIsOpen", std::vector<bool>(6, false)},
        {"ShopProdIsBuy", ordered_json::array()},
        {"lastSpeacialProd", "2000-01-01 01:00:00"},
        {"lastFntProd", "2000-01-01 05:00:00"},
        {"lastItemProd", "2000-01-01 09:00:00"},
        {"lastCatJellyProd", "2000-01-13 01:00:00"},
        {"lastCatnipProd", "2000-01-01 17:00:00"},
        {"lastBellProd", "2000-01-01 01:21:00"},
        {"savedTime", now},
        {"lastAccessDate", now},
        {"firstAccessDate", now},
        {"restSec", 0},
        {"soundOnOff", true},
        {"musicOnOff", true},
        {"isControlPad", false},
        {"listStageHigh", std::vector<int>(200, 0)},
        {"listStageGrandSlam", std::vector<int>(200, 0)},
        {"listSeenTutorial", {false, false}},
        {"isColorBlind", false},
        {"todayScores", ordered_json::array()},
        {"wonCutNums", ordered_json::array()},
    };
    // Only the members listed above are compared, one by one, so a failure names the default that
    // changed. The presence and order of the rest were checked through Keys().
    for (auto& [key, value] : expected.items()) EXPECT_EQ(j[key], value) << key;
    ASSERT_EQ(j["baseCatInfos"].size(), 1u);
    EXPECT_EQ(j["baseCatInfos"][0]["id"], 1);
    EXPECT_EQ(j["baseCatInfos"][0]["heartAmount"], kBaseHeartOfCat1);
    EXPECT_EQ(Keys(j["baseCatInfos"][0]), (std::vector<std::string>{"id", "heartAmount", "eatingPoint"}));
}

TEST_F(SaveFile, AWellFilledRecordSurvivesTheFileExactly) {
    // The values set here differ from the defaults, so a member lost on the way would come back as
    // its default and break the comparison. sectors and todayScores are left unsorted to show that
    // lists keep their order.
    UserInfo u;
    u.catnip = 1234;
    u.sectors = {1, 3, 2};
    u.invenItemInfos = {{5, 2}, {7, 1}};
    FurnitureInfo placed(4, 12, 2, 1);
    placed.grade = 3;
    placed.isOpened = true;
    u.fieldFntInfos = {placed};
    u.invenFntInfos = {FurnitureInfo(9, 30, 0, 0)};
    u.baseCatInfos = {{1, 20}, {4, 35}};
    u.fntCatInfos = {{17, 5}};
    u.fntCatInfos[0].EatFood(40, 2);
    // 123.5 has an exact binary form, so the float can be compared for equality after its trip
    // through text.
    u.restSec = 123.5f;
    u.ShopPartIsOpen[3] = true;
    u.catIDs[42] = 42;
    // 199 is the last index of the 200 stage entries, so a list cut short by even one entry would
    // be noticed.
    u.listStageHigh[199] = 77;
    u.listSeenTutorial[1] = true;
    u.lastFntProd = "2026-02-28 05:00:00";
    u.todayScores = {3, 9, 1};

    UserInfo back;
    // The result is compared both as a record and as text. The text covers every member that is
    // written, whatever the equality operator looks at.
    ASSERT_TRUE(back.FromJson(u.ToJson()));
    EXPECT_EQ(back, u);
    EXPECT_EQ(back.ToJson(), u.ToJson());
}

TEST_F(SaveFile, AnOldFileLoadsWithDefaultsForWhatItLacks) {
    // errorLogged separates a file that is merely old from one that is damaged: missing and
    // unknown members pass in silence, while a value of the wrong type is reported.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const UserInfoManager&)> check;
        bool errorLogged;
    };
    const std::vector<Case> cases = {
        {"no listSeenTutorial", R"({"catnip":55,"sectors":[1,2]})",
         [](const UserInfoManager& m) {
             EXPECT_EQ(m.listSeenTutorial(), (std::vector<bool>{false, false}));
             EXPECT_EQ(m.catnip(), 55);
             EXPECT_EQ(m.sectors(), (std::vector<int>{1, 2}));
             EXPECT_EQ(m.catJelly(), 10);
             EXPECT_EQ(m.catIDs().size(), 100u);
             EXPECT_EQ(m.catIDs()[0], 10000);
             EXPECT_FALSE(m.isColorBlind());  // a file from before the setting
         },
         false},
        {"colour-blind setting kept", R"({"isColorBlind":true})",
         [](const UserInfoManager& m) { EXPECT_TRUE(m.isColorBlind()); }, false},
        {"unknown members ignored", R"({"bell":7,"someLaterField":{"a":1},"catJelly":3})",
         [](const UserInfoManager& m) {
             EXPECT_EQ(m.bell(), 7);
             EXPECT_EQ(m.catJelly(), 3);
         },
         false},
        {"nested record lacking members", R"({"fieldFntInfos":[{"instID":3,"id":8}]})",
         [](const UserInfoManager& m) {
             // The file gives only instID 3 and id 8. The other members must come out as they do
             // from a constructor call with zeros.
             ASSERT_EQ(m.fieldFntInfos().size(), 1u);
             EXPECT_EQ(m.fieldFntInfos()[0], FurnitureInfo(3, 8, 0, 0));
         },
         false},
        {"wrongly typed members keep defaults",
         R"({"catnip":"many","soundOnOff":1,"sectors":[1,"x"],"savedTime":"yesterday","bell":4})",
         [](const UserInfoManager& m) {
             // A string for a number and a number for a bool are refused and not converted, so 0
             // and true are the defaults. bell stands after the bad members and is still read.
             EXPECT_EQ(m.catnip(), 0);
             EXPECT_TRUE(m.soundOnOff());
             EXPECT_EQ(m.bell(), 4);
         },
         true},
        {"short lists are filled up", R"({"listStageHigh":[5,6],"catIDs":[3,0,0,3]})",
         [](const UserInfoManager& m) {
             // The two scores in the file keep their places, and the 198 entries behind them are
             // filled with 0.
             ASSERT_EQ(m.listStageHigh().size(), 200u);
             EXPECT_EQ(m.listStageHigh()[1], 6);
             EXPECT_EQ(m.listStageHigh()[2], 0);
             ASSERT_EQ(m.catIDs().size(), 100u);
             // Leader 3 stays in slot 0 because slot 3 also holds 3, which marks that cat as
             // owned.
             EXPECT_EQ(m.catIDs()[0], 3);
             EXPECT_EQ(m.catIDs()[3], 3);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        WriteSave(c.file);
        engine::Log::Capture log;
        UserInfoManager* m = StartProfile();
        c.check(*m);
        EXPECT_EQ(!log.errors().empty(), c.errorLogged);
        // A loaded file is not a first run: nothing was added to it.
        EXPECT_TRUE(m->baseCatInfos().empty());
        EXPECT_FALSE(log.Contains("moved to"));
    }
}

// Saves a fuzzer or a broken device could leave: each is mended member by member, the file as it
// was is kept beside it, and one line names what was mended.
TEST_F(SaveFile, AMendedFileIsKeptBesideAsItWasAndTheMendedMembersAreNamed) {
    // members is the list as the log line prints it, in the order of the save file and parted by
    // commas.
    struct Case {
        const char* file;
        const char* members;
        std::function<void(const ordered_json&)> check;  // the file written after the load
    };
    const std::vector<Case> cases = {
        {"WrongTypes.json", "catnip, sectors, catIDs",
         [](const ordered_json& j) {
             EXPECT_EQ(j["catnip"], 0);
             EXPECT_EQ(j["bell"], 4);
             // sectors keeps its usable entries with no gap between them. catIDs is read by slot,
             // so a bad entry there turns into 0 and the cats behind it, such as 5 in slot 5, do
             // not shift.
             EXPECT_EQ(j["sectors"], ordered_json::parse("[1,2]"));
             // One unusable entry loses no owned cat.
             EXPECT_EQ(j["catIDs"][2], 2);
             EXPECT_EQ(j["catIDs"][3], 0);
             EXPECT_EQ(j["catIDs"][5], 5);
         }},
        {"Negative.json", "catnip, invenItemInfos, gameCount, listStageHigh",
         [](const ordered_json& j) {
             EXPECT_EQ(j["catnip"], 0);
             EXPECT_EQ(j["gameCount"], 0);
             // Only the count of item 3 is mended. The entry itself stays in the inventory, and
             // item 4 keeps its 6.
             EXPECT_EQ(j["invenItemInfos"],
                       ordered_json::parse(R"([{"id":3,"count":0},{"id":4,"count":6}])"));
             EXPECT_EQ(j["listStageHigh"].size(), 200u);
             EXPECT_EQ(j["listStageHigh"][0], 0);
             EXPECT_EQ(j["listStageHigh"][1], 7);
         }},
        {"LongCatIDs.json", "catIDs",
         [](const ordered_json& j) {
             // The list is brought back to its 100 slots, and leader 5 survives because slot 5
             // holds 5.
             ASSERT_EQ(j["catIDs"].size(), 100u);
             EXPECT_EQ(j["catIDs"][0], 5);
             EXPECT_EQ(j["catIDs"][2], 2);
             EXPECT_EQ(j["catIDs"][5], 5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Restart();
        // The clock gives the same time in every case. A kept file left over from the case before
        // would hold the name expected below, and the new one would get a numbered name instead.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(SaveFolder());
        std::filesystem::copy_file(std::string(PURRADE_TEST_DATA_DIR "/profile/") + c.file, SavePath());
        // Read before the start, because a mended record is written over this file while the
        // profile starts.
        const std::string original = ReadSaveText();

        engine::Log::Capture log;
        StartProfile();
        // The suffix is the clock's date and time in digits, so a fixed clock makes the name
        // predictable.
        const auto aside = SaveFolder() / "UserData.json.corrupt-20260315-120000";
        ASSERT_TRUE(std::filesystem::exists(aside));
        // Binary mode leaves the bytes as they are, so the comparison covers line endings as well.
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
        // One line has to cover the whole file, however many members were mended. The semicolon
        // after the list makes the check fail if further members are named behind the expected
        // ones.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(std::string("UserData.json repaired : ") + c.members + ";"),
                  std::string::npos)
            << log.errors()[0];
        EXPECT_NE(log.errors()[0].find("UserData.json.corrupt-20260315-120000"), std::string::npos);
        c.check(ReadSave());  // written at start by the daily check
    }
}

// The leader in slot 0 counts only if the slot of that cat holds it as well. Cat 7 fails this, so
// slot 0 falls back to 10000, while the rest of the file, cat 2 and 3 catnip, loads as it stands.
TEST_F(SaveFile, ALeaderCatNotOwnedReadsAsTheGuideCatWithOneLine) {
    std::filesystem::create_directories(SaveFolder());
    std::filesystem::copy_file(PURRADE_TEST_DATA_DIR "/profile/LeaderNotOwned.json", SavePath());
    engine::Log::Capture log;
    UserInfoManager* m = StartProfile();
    EXPECT_EQ(m->catIDs()[0], 10000);
    EXPECT_EQ(m->catIDs()[2], 2);
    EXPECT_EQ(m->catnip(), 3);
    // The complete list of errors is compared, so falling back to the guide cat must not also be
    // reported as a repair.
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"UserData leader cat 7 is not owned; the guide cat leads"});
}

TEST_F(SaveFile, AHugeFileIsCutToWhatTheGameWrites) {
    // Megabytes of members the game does not know and of a list past any length it writes.
    ordered_json j = ordered_json::parse(UserInfo().ToJson());
    j["someLaterField"] = std::string(3'000'000, 'x');
    // A hundred times the length that is kept: 200,000 entries go in and 2000 remain.
    j["todayScores"] = std::vector<int>(200'000, 7);
    WriteSave(j.dump());
    engine::Log::Capture log;
    UserInfoManager* m = StartProfile();
    EXPECT_EQ(m->todayScores().size(), 2000u);
    // The semicolon right after todayScores shows that the unknown member is dropped without being
    // counted as a repair.
    EXPECT_TRUE(log.Contains("UserData.json repaired : todayScores;"));
    // 2000 scores of one digit with their commas take about 4000 bytes, so the limit leaves room
    // for the other members but none for the 3,000,000 characters of the unknown one.
    EXPECT_LT(std::filesystem::file_size(SavePath()), 64'000u);
    // The kept copy is the file before it was cut, so it still contains the long string in full.
    EXPECT_GT(std::filesystem::file_size(SaveFolder() / "UserData.json.corrupt-20260315-120000"), 3'000'000u);
}

TEST_F(SaveFile, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    // The array is valid JSON but not an object, so it is treated like text that cannot be parsed.
    // In the last entry the second escape ends before the g, which is not a hex digit.
    const std::vector<std::string> files = {"{\"catnip\":12", "", "[1,2,3]", "\x01\x02garbage"};
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        Restart();
        std::filesystem::remove_all(folder_);
        WriteSave(file);

        engine::Log::Capture log;
        UserInfoManager* m = StartProfile();
        const auto aside = SaveFolder() / "UserData.json.corrupt-20260315-120000";
        ASSERT_TRUE(std::filesystem::exists(aside));
        std::ifstream in(aside, std::ios::binary);
        // What cannot be parsed is still kept byte for byte, so nothing the player had is lost.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("UserData.json.corrupt-20260315-120000"), std::string::npos);
        // A fresh record, as on a first run.
        EXPECT_EQ(m->sectors(), std::vector<int>{1});
        // The fresh record must already be in the file when StartProfile() returns, not just in
        // memory.
        EXPECT_EQ(ReadSave()["catAmount"], 2);
    }
}

TEST_F(SaveFile, ASecondUnreadableFileInTheSameSecondDoesNotReplaceTheFirst) {
    // The clock stands still between the two starts, so both bad files ask for the same name. The
    // first keeps it, and the second gets "-2" added.
    WriteSave("{one");
    StartProfile();
    Restart();
    // The first start left a fresh save at this path; the second bad text takes its place.
    WriteSave("{two");
    StartProfile();
    std::ifstream first(SaveFolder() / "UserData.json.corrupt-20260315-120000");
    std::ifstream second(SaveFolder() / "UserData.json.corrupt-20260315-120000-2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "{one");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "{two");
}

TEST_F(SaveFile, DateTimesUseOnePatternBothWays) {
    // The pattern wants numbers at full width, a space between date and time, and nothing after
    // the seconds. It also checks the calendar: 29 February passes in 2024, a leap year, and fails
    // in 2023, and hour 24 fails although 23:59:59 passes.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2000-01-13 01:00:00", true},  {"2024-02-29 23:59:59", true},   {"2023-02-29 10:00:00", false},
        {"2026-13-01 00:00:00", false}, {"2026-01-01T00:00:00", false},  {"2026-1-01 00:00:00", false},
        {"2026-01-01 24:00:00", false}, {"2026-01-01 00:00:00 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        // Only a valid text has a value to print, and it must print as it was read, leading zeros
        // included.
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
}

TEST_F(SaveFile, SettingsAreStoredAndSaved) {
    // No ProfileEdit is open and the test never saves by hand, so the setters themselves must
    // bring the values to the file. Sound and music get different values, which would show up if
    // the two were swapped.
    UserInfoManager* m = StartProfile();
    m->SetSoundMusic(false, true);
    m->SetControlPad(true);
    m->SetControlPadPositionNo(2);
    m->SetColorBlind(true);
    const auto j = ReadSave();
    EXPECT_EQ(j["isColorBlind"], true);
    EXPECT_EQ(j["soundOnOff"], false);
    EXPECT_EQ(j["musicOnOff"], true);
    EXPECT_EQ(j["isControlPad"], true);
    EXPECT_EQ(j["padPositionNo"], 2);
}

}  // namespace
