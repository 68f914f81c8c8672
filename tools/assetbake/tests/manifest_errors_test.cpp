// Faults in the manifests: each must be reported once, on a line that starts with the manifest file
// and names the entry, so a failing build points at the line to fix.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/assetbake/Baker.h"
#include "tools/assetbake/tests/TempDir.h"

using assetbake::Baker;
using assetbake::Diagnostics;
using assetbake::OutputFiles;

namespace {

// One table row of a test. A null manifest or a null error marks a row that
// ArtFaultsNameTheirEntry handles in its own way; the sound test uses neither.
struct Case {
    const char* name;
    const char* manifest;
    const char* error;  // the whole line after "<file>: "
};

// Wraps sprite entries in a manifest with the single atlas "A", so a fault in sprite "b" is
// expected under "atlases/A/b".
std::string Atlas(const std::string& sprites) {
    return R"({"atlases": {"A": {"sprites": {)" + sprites + "}}}}";
}

// Wraps one recipe object as the clip "Sound/x".
std::string OneClip(const std::string& recipe) {
    return R"({"clips": {"Sound/x": )" + recipe + "}}";
}

// Bakes one manifest from a temporary folder and returns the fault lines. The folder is gone on
// return; file is handed back only as the text each line must start with. The check inside ties
// the two results together: a bake may report success exactly when it lists no fault.
std::vector<std::string> Bake(bool art, const std::string& text, std::string& file) {
    TempDir dir("errors");
    file = dir.Write(art ? "atlases.json" : "sounds.json", text);
    Diagnostics diag;
    OutputFiles out(dir.file("out"));
    Baker::Counts counts;
    bool ok = art ? Baker::BakeArt(file, diag, out, counts) : Baker::BakeSounds(file, diag, out, counts);
    EXPECT_EQ(ok, diag.errors().empty());
    return diag.errors();
}

}  // namespace

// Runs a table of broken art manifests, each with a single fault, and compares the whole line so
// that the entry's path, the reason and the listed choices are all held fixed.
TEST(BakeErrors, ArtFaultsNameTheirEntry) {
    const std::string privateUse = "\xEE\x80\x80";  // U+E000: no emoji font draws it
    const Case cases[] = {
        {"bad JSON", R"({"atlases": {)", "not valid JSON"},
        {"missing glyph", nullptr,
         "atlases/A/ghost: no glyph for \"\xEE\x80\x80\": not in the emoji font (U+E000)"},
        {"sequence the font does not join", R"({"atlases": {"A": {"sprites": {"pair": {"emoji": "🐱🐟"}}}}})",
         "atlases/A/pair: no glyph for \"🐱🐟\": not one glyph in the emoji font (U+1F431 U+1F41F)"},
        {"label glyph the label font lacks", R"({"atlases": {"A": {"sprites": {"n": {"label": "🐱"}}}}})",
         "atlases/A/n: no glyph for \"🐱\" in the label font (U+1F431)"},
        {"unknown tile pattern", R"({"atlases": {"T": {"sprites": {"t": {"tile": {"pattern": "lava"}}}}}})",
         "atlases/T/t/tile/pattern: unknown tile pattern \"lava\" (wood, tile, grass, carpet, stone, plain)"},
        {"unknown back shape", R"({"atlases": {"A": {"sprites": {"s": {"back": {"shape": "hexagon"}}}}}})",
         "atlases/A/s/back/shape: unknown shape \"hexagon\" (box, roundbox or circle)"},
        {"misspelt field", R"({"atlases": {"A": {"sprites": {"s": {"emoij": "🐱"}}}}})",
         "atlases/A/s/emoij: unknown field"},
        {"nothing to draw", R"({"atlases": {"A": {"sprites": {"s": {"size": 64}}}}})",
         "atlases/A/s: nothing to draw: give \"emoji\", \"back\", \"label\" or \"tile\""},
        {"odd tile width",
         R"({"atlases": {"T": {"sprites": {"t": {"size": 99, "tile": {"pattern": "wood"}}}}}})",
         "atlases/T/t: a tile's width must be even (a level is half a tile)"},
        {"bad colour", R"({"atlases": {"A": {"sprites": {"s": {"emoji": "🐱", "tint": "red"}}}}})",
         "atlases/A/s/tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"atlas path leaving the folder", R"({"atlases": {"../A": {"sprites": {"s": {"emoji": "🐱"}}}}})",
         "atlases/../A: an atlas is named by its resource path, like \"Atlas/Stage/Targets\""},
        {"missing font file",
         R"({"fonts": {"emoji": "/nonexistent/emoji.ttf"}, "atlases": {"A": {"sprites": {"s": {"emoji": "🐱"}}}}})",
         nullptr},
    };
    // The loop supplies what the table leaves null: the manifest with the private-use character,
    // which is put together from its bytes because a raw literal does not interpret hex escapes,
    // and the looser comparison for the missing font.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.manifest ? c.manifest : Atlas(R"("ghost": {"emoji": ")" + privateUse + R"("})");
        std::string file;
        std::vector<std::string> errors = Bake(true, text, file);
        // Exactly one line: a fault reported twice, or one that sets off a second message, fails
        // here. It is an ASSERT because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        if (c.error) {
            EXPECT_EQ(errors[0], file + ": " + c.error);
        } else {
            // rfind with position 0 tests for a prefix. Only the start of the line is compared, so
            // the text after the font's path may be anything.
            EXPECT_EQ(errors[0].rfind(file + ": fonts/emoji: cannot open font \"/nonexistent/emoji.ttf\"", 0),
                      0u)
                << errors[0];
        }
    }
}

TEST(BakeErrors, EveryFaultOfAManifestIsReported) {
    std::string file;
    std::vector<std::string> errors = Bake(
        true,
        Atlas(
            R"("a": {"emoji": "🐱"}, "b": {"emoji": "\uE000"}, "c": {"emoji": "🐟"}, "d": {"emoji": "\uE001"})"),
        file);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("atlases/A/b: no glyph"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("atlases/A/d: no glyph"), std::string::npos) << errors[1];
}

// The same for sounds. The paths show how deep a fault is placed: "parts/1/sound" is the second
// part of a mix and "voices/0/notes" the first voice of a melody, both counted from 0.
TEST(BakeErrors, SoundFaultsNameTheirClip) {
    const Case cases[] = {
        {"bad JSON", R"({"clips": [)", "not valid JSON"},
        {"unknown recipe", R"({"clips": {"Sound/x": {"recipe": "whistle"}}})",
         "clips/Sound/x: unknown recipe \"whistle\" (tone, noise, meow, melody, mix)"},
        {"unknown recipe inside a mix",
         R"({"clips": {"Sound/x": {"recipe": "mix", "parts": [{"sound": {"recipe": "tone"}}, {"at": 0.1, "sound": {"recipe": "kazoo"}}]}}})",
         "clips/Sound/x/parts/1/sound: unknown recipe \"kazoo\" (tone, noise, meow, melody, mix)"},
        {"no recipe", R"({"clips": {"Sound/x": {"freq": 440}}})",
         "clips/Sound/x: missing \"recipe\" (tone, noise, meow, melody, mix)"},
        {"misspelt parameter", R"({"clips": {"Sound/x": {"recipe": "tone", "durration": 0.2}}})",
         "clips/Sound/x/durration: unknown parameter"},
        {"parameter out of range",
         R"({"clips": {"Sound/x": {"recipe": "noise", "filter": "lowpass", "cutoff": [100, 0]}}})",
         "clips/Sound/x/cutoff: expected a number or [from, to], each from 20 to 20000"},
        {"bad note", R"({"clips": {"Sound/x": {"recipe": "melody", "voices": [{"notes": "C5:1 H9"}]}}})",
         "clips/Sound/x/voices/0/notes: bad note \"H9\" (like C5, F#4, Bb3 or R, :beats)"},
        {"voices of different lengths",
         R"({"clips": {"Sound/x": {"recipe": "melody", "voices": [{"notes": "C5:2 D5"}, {"notes": "C4:3"}]}}})",
         "clips/Sound/x/voices/1: lasts 3 beats, voice 0 lasts 4"},
        {"a name taken twice", R"({"clips": {"Sound/a": {"recipe": "tone"}, "Music/a": {"recipe": "tone"}}})",
         "clips/Music/a: the name \"a\" is taken by \"Sound/a\""},
        {"silence", R"({"clips": {"Sound/x": {"recipe": "tone", "volume": 0}}})",
         "clips/Sound/x: the recipe makes only silence"},
        {"bad sample rate", R"({"sampleRate": 8000, "clips": {"Sound/x": {"recipe": "tone"}}})",
         "sampleRate: expected 22050 or 44100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        std::vector<std::string> errors = Bake(false, c.manifest, file);
        // As for art, one fault must give one line; the full text is then compared.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        EXPECT_EQ(errors[0], file + ": " + c.error);
    }
}

// The program itself: a fault fails the run (the build step) with the entry named and writes nothing.
TEST(BakeErrors, TheBakerExitsWithOneAndWritesNothing) {
    // Builds a small content folder and runs the real program through the shell. The good sprite
    // and the good sound show that one bad entry is enough to hold back everything.
    TempDir dir("exit");
    dir.Write("art/atlases.json", Atlas(R"("ok": {"emoji": "🐱"}, "ghost": {"emoji": "\uE000"})"));
    dir.Write("art/sounds.json", OneClip(R"({"recipe": "tone", "duration": 0.1})"));
    const std::string out = dir.file("out");
    const std::string log = dir.file("log.txt");
    // The command first changes into the folder and passes "art" as a relative path, so the
    // expected line starts with "art/atlases.json" and not with the temporary folder's name. Paths
    // are quoted for the shell, and standard error goes to the log that is read below.
    const std::string cmd = std::string("cd '") + dir.path().string() +
                            "' && '" ASSETBAKE_EXE "' --art art --out '" + out + "' --list '" +
                            dir.file("baked.files") + "' 2> '" + log + "'";
    // system returns a wait status, not the exit code. WIFEXITED must hold before WEXITSTATUS
    // means anything.
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // 1 is a failed bake; wrong arguments would give 2.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(log);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(
        first,
        "art/atlases.json: atlases/A/ghost: no glyph for \"\xEE\x80\x80\": not in the emoji font (U+E000)");
    // Neither the output folder nor the record named by --list may exist after a failed run.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(dir.file("baked.files")));
}
