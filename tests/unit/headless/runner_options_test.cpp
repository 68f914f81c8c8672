/*
 * Checks the command-line parser purely by what it returns. Argument lists go in as plain strings,
 * without a program name, and the tests read back the filled options, the help flag and the error
 * text. An empty error string means success, so good lines assert it before any option is looked
 * at. Bad lines sit in a table, each paired with the text its message has to mention.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/RunnerOptions.h"

using namespace engine;

namespace {

using Args = std::vector<std::string>;

TEST(RunnerOptions, GoodCommandLines) {
    auto all = RunnerOptions::Parse({"--headless",   "--scene",    "InGame",       "--stage",    "60001",
                                     "--frames",     "0",          "--script",     "s.json",     "--autoplay",
                                     "--screenshot", "shot.png",   "--fullscreen", "--data-dir", "/tmp/d",
                                     "--seed",       "4294967295", "--lang",       "ko",         "--report",
                                     "r.json",       "--verbose"});
    ASSERT_EQ(all.error, "");
    const LaunchOptions& o = all.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.fullscreen && o.verbose);
    EXPECT_FALSE(all.help);
    EXPECT_EQ(o.scene, "InGame");
    EXPECT_EQ(o.stage, 60001);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.script, "s.json");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // This is 2^32 - 1, the largest seed taken; the bad table below has the next number,
    // 4294967296, refused.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.lang, "ko");
    EXPECT_EQ(o.report, "r.json");

    auto none = RunnerOptions::Parse({});
    ASSERT_EQ(none.error, "");
    // The chain is false only when both flags are off and both numbers are zero, so one wrong
    // default fails it.
    EXPECT_FALSE(none.options.headless || none.options.frames || none.options.seed || none.options.stage);
    EXPECT_EQ(none.options.scene, "");

    auto eq = RunnerOptions::Parse({"--frames=12", "--lang=en", "--frames", "15", "--help"});
    ASSERT_EQ(eq.error, "");
    EXPECT_EQ(eq.options.frames, 15);  // the last one counts
    EXPECT_EQ(eq.options.lang, "en");
    EXPECT_TRUE(eq.help);
}

TEST(RunnerOptions, BadCommandLinesAreOneLineErrors) {
    struct Case {
        Args args;
        // Part of the expected message: the flag at fault, or the value it could not take.
        const char* mentions;
    };
    const Case cases[] = {
        {{"--no-such-flag"}, "--no-such-flag"},
        {{"-x"}, "-x"},
        {{"stray"}, "stray"},
        {{"--frames"}, "--frames"},
        {{"--frames", "--headless"}, "--frames"},  // the value was left out
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-1"}, "-1"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames", "99999999999"}, "99999999999"},
        {{"--stage", "1.5"}, "1.5"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--lang", "fr"}, "fr"},
        {{"--lang", "KO"}, "KO"},
        {{"--scene="}, "--scene"},
        {{"--headless=yes"}, "--headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        auto r = RunnerOptions::Parse(c.args);
        // The search gives npos when the text is absent, and the full error is then printed.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
