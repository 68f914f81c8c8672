/*
 * Checks which analytics events the game sends and how the desktop service stores them. The
 * Analytics tests install a recorder in place of the real service, call the manager and compare
 * the recorded names and values exactly. The JsonLines tests install nothing, so events go to a
 * file in the test's data folder, which is then read back line by line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "game/GameData/GameData.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/AnalyticsService.h"
#include "game/ads/JsonLinesAnalytics.h"
#include "game/profile/UserInfoManager.h"

using namespace engine;

namespace {

struct Event {
    std::string name;
    AnalyticsService::Values values;
    // Lets whole event lists be compared in one EXPECT_EQ, so a missing, extra or reordered event
    // fails the test too.
    bool operator==(const Event&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, so it must stay in the
// namespace of Event.
void PrintTo(const Event& e, std::ostream* os) {
    *os << e.name << " {";
    for (const auto& [key, value] : e.values) *os << ' ' << key << '=' << value;
    *os << " }";
}

class RecordingAnalytics : public AnalyticsService {
public:
    void CustomEvent(const std::string& name, const Values& values) override {
        events.push_back({name, values});
    }
    std::vector<Event> events;
};

class Analytics : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The service system takes ownership; sent is only a view of the recorder for reading its
        // events.
        sent = AnalyticsService::Install(std::make_unique<RecordingAnalytics>());
    }
    RecordingAnalytics* sent = nullptr;
};

TEST_F(Analytics, GameOverSendsTheScoreInBandsOfTen) {
    // The band is the score divided by ten without the remainder: 9 gives 0, 10 gives 1 and 25
    // gives 2. There is no upper cap at 100, which gives 10.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {100, 10}};
    for (auto [score, band] : cases) {
        AnalyticsManager::Instance()->DoGameOver(score);
        ASSERT_FALSE(sent->events.empty());
        EXPECT_EQ(sent->events.back(), (Event{"GameOver", {{"GameScore", band}}})) << "score " << score;
    }
    EXPECT_EQ(sent->events.size(), cases.size());
}

TEST_F(Analytics, GrandSlamSendsTheCountThenTheStage) {
    UserInfoManager* profile = UserInfoManager::Instance();
    profile->Init();
    // Two different stages are marked, hence a count of 2, while the map id in the event matches
    // the current stage set below.
    profile->UpdateStageGrandSlam(60003);
    profile->UpdateStageGrandSlam(60001);
    GameData::Instance()->stageInfo.id = 60001;
    AnalyticsManager::Instance()->GrandSlam();
    EXPECT_EQ(sent->events,
              (std::vector<Event>{{"GrandSlam", {{"GrandSlamCount", 2}, {"GrandSlamMapID", 60001}}}}));
}

TEST_F(Analytics, TheGachaReportsOnlyCountsEndingInNine) {
    // What the gacha does after a draw with the player's new cat count.
    for (int count : {8, 9, 10, 18, 19, 20})
        if (AnalyticsManager::IsReportedCatCount(count))
            AnalyticsManager::Instance()->GatheringCatCount(count);
    // Of the six counts tried, two pass the filter, and their events carry 10 and 20.
    EXPECT_EQ(sent->events,
              (std::vector<Event>{{"GatchaCat", {{"CatCount", 10}}}, {"GatchaCat", {{"CatCount", 20}}}}));
}

class JsonLines : public AdsFixture {
protected:
    // A file that cannot be opened gives an empty list, and a last line without a newline still
    // counts.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(JsonLines, AppendsOneParsableLinePerEventInTheDataFolder) {
    const auto file = folder_ / "analytics.jsonl";
    std::filesystem::create_directories(folder_);
    // The temporary stream closes at the end of the statement, so this line is on disk before the
    // service appends.
    std::ofstream(file) << "{\"event\":\"Earlier\",\"values\":{}}\n";

    AnalyticsService& service = AnalyticsService::Get();  // the desktop default
    service.CustomEvent("GrandSlam", {{"GrandSlamCount", 3}, {"GrandSlamMapID", 60002}});
    // Each line is on disk as soon as the call returns.
    EXPECT_EQ(ReadLines(file).size(), 2u);
    service.CustomEvent("GameOver", {{"GameScore", 0}});

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"event\":\"Earlier\",\"values\":{}}") << "earlier lines are kept";
    // ordered_json keeps the keys as they stand in the text, while plain json sorts them, so
    // begin() below is the first value written.
    auto grandSlam = nlohmann::ordered_json::parse(lines[1]);
    EXPECT_EQ(grandSlam["event"], "GrandSlam");
    ASSERT_EQ(grandSlam["values"].size(), 2u);
    EXPECT_EQ(grandSlam["values"].begin().key(), "GrandSlamCount") << "values keep the order sent";
    EXPECT_EQ(grandSlam["values"]["GrandSlamCount"], 3);
    EXPECT_EQ(grandSlam["values"]["GrandSlamMapID"], 60002);
    EXPECT_EQ(nlohmann::json::parse(lines[2]),
              nlohmann::json::parse(R"({"event":"GameOver","values":{"GameScore":0}})"));
}

TEST_F(JsonLines, AFileThatCannotBeWrittenIsAnErrorLineNotACrash) {
    // Opening a file for writing does not create its parent folder, so the missing folder makes
    // the write fail.
    JsonLinesAnalytics sink((folder_ / "missing-folder" / "analytics.jsonl").string());
    Log::Capture log;
    sink.CustomEvent("GameOver", {{"GameScore", 1}});
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Can't write analytics.jsonl"}));
}

}  // namespace
