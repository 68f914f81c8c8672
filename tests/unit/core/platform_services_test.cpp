/*
 * Checks the platform layer: choosing a language and a data folder from environment variables, the
 * device settings with their defaults, and where log lines go. The environment lookups take a
 * function in place of the real environment, so Env can feed them a fixed map. The device settings
 * are static state that World::Reset returns to defaults, and the fixture resets before and after
 * a test. The logger's file and echo settings are put back by hand in the log test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

auto Env(std::map<std::string, std::string> vars) {
    // The lambda owns the map, so the returned pointers stay valid as long as the lambda lives. A
    // missing name gives null, as getenv does.
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST_F(PlatformTest, LanguageFromEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // The cases fix the precedence: LANGUAGE beats LANG, LC_ALL beats LC_MESSAGES, and LC_MESSAGES
    // beats LANG. The result is the part before the first separator, so "ko:en" gives "ko" and
    // "de_DE@euro" gives "de"; C, POSIX and an empty environment give "en".
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANGUAGE", "ko:en"}, {"LANG", "en_US.UTF-8"}}, "ko"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "ko_KR"}}, "en"},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ko"},
        {{{"LANGUAGE", ""}, {"LANG", "ko"}}, "ko"},  // empty values do not count
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "de_DE@euro"}}, "de"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        // Labels the case with its alphabetically first variable, which need not be the one that
        // decides the result.
        std::string first = c.env.empty() ? "(none)" : c.env.begin()->first + "=" + c.env.begin()->second;
        SCOPED_TRACE(first);
        EXPECT_EQ(Platform::LanguageFromEnvironment(Env(c.env)), c.expected);
    }

    Platform::SetLanguage("ko");
    EXPECT_EQ(Platform::systemLanguage(), "ko");
    World::Reset();
    Platform::SetLanguage("en");
    EXPECT_EQ(Platform::systemLanguage(), "en");
}

TEST_F(PlatformTest, DefaultDataFolder) {
    EXPECT_EQ(Platform::DefaultDataPath(Env({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}})),
              "/xdg/purrade");
    // A relative XDG_DATA_HOME is not valid and falls back to the home folder.
    EXPECT_EQ(Platform::DefaultDataPath(Env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/a"}})),
              "/home/a/.local/share/purrade");
    EXPECT_EQ(Platform::DefaultDataPath(Env({{"HOME", "/home/a"}})), "/home/a/.local/share/purrade");
}

TEST_F(PlatformTest, DeviceServicesAndTheirReset) {
    EXPECT_EQ(Platform::platform(), PlatformKind::Desktop);
    // The numeric value is pinned too, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(PlatformKind::Desktop), 0);
    EXPECT_EQ(Platform::screenWidth(), 1080);
    EXPECT_EQ(Platform::screenHeight(), 1920);
    {
        // With no vibrator installed, the call just logs an info line.
        Log::Capture capture;
        Platform::Vibrate();
        EXPECT_EQ(capture.infos(), (std::vector<std::string>{"Vibrate"}));
    }
    int buzzes = 0;
    Platform::SetVibrator([&] { ++buzzes; });
    Platform::Vibrate();
    EXPECT_EQ(buzzes, 1);

    Platform::SetPlatform(PlatformKind::Android);
    Platform::SetScreenSize(1440, 3040);
    // Raises a flag and returns; the process goes on, and the reset below clears the flag.
    Platform::Quit();
    EXPECT_TRUE(Platform::quitRequested());
    World::Reset();
    EXPECT_EQ(Platform::platform(), PlatformKind::Desktop);
    EXPECT_EQ(Platform::screenWidth(), 1080);
    EXPECT_FALSE(Platform::quitRequested());
}

// The window's game keeps its log in a file: every line, errors marked, in a folder made for it,
// and the file left alone once logging to it stops; stdout then carries errors only.
TEST_F(PlatformTest, LogLinesGoToTheFileAndOnlyErrorsToTheTerminal) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "/purrade-log-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    const std::string path = folder + "/new/purrade.log";
    // Neither the folder nor its "new" subfolder exists yet, so opening the file has to create
    // both.
    ASSERT_TRUE(Log::SetFile(path));
    Log::SetEchoInfo(false);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Log::Info("plain line");
    Log::Error("bad line");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The logger is put back before the checks, so a failed one does not leave later tests with
    // the echo off.
    Log::SetEchoInfo(true);
    ASSERT_TRUE(Log::SetFile(""));
    Log::Info("after the file");
    EXPECT_EQ(out, "");
    // The terminal gets the bare error on stderr, while the file's copy carries the "error: "
    // mark.
    EXPECT_EQ(err, "bad line\n");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The line logged after the file was let go must not appear here.
    EXPECT_EQ(text.str(), "plain line\nerror: bad line\n");
    EXPECT_FALSE(Log::SetFile(folder + "/new/purrade.log/inside")) << "a path under a file cannot open";
    std::filesystem::remove_all(folder);
}

}  // namespace
