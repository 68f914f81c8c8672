// The shipped art and sound manifests: everything the game asks for by name is there and bakes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/assetbake/ArtManifest.h"
#include "tools/assetbake/Baker.h"
#include "tools/assetbake/SoundManifest.h"

using namespace assetbake;

namespace {

// A file that cannot be opened reads as empty text; the tests notice through the result of Parse,
// not here.
std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Parses the manifest without drawing anything and flattens it to "atlas path#sprite name", so one
// set answers whether a name exists and in the right atlas.
TEST(BakeContent, ArtHasEverySpriteTheGameNames) {
    Diagnostics diag;
    ArtManifest art;
    ASSERT_TRUE(ArtManifest::Parse(Read(PURRADE_ART_DIR "/atlases.json"), diag, art))
        << diag.errors().front();
    std::set<std::string> have;
    for (const AtlasSpec& a : art.atlases)
        for (const SpriteSpec& s : a.sprites) have.insert(a.path + "#" + s.name);
    const std::vector<std::string> wanted = {
        "Atlas/UI/Icon/IconCost#Catnip",         "Atlas/UI/Icon/IconCost#Bell",
        "Atlas/UI/Icon/IconCost#CatJelly",       "Atlas/UI/Icon/IconCost#Default",
        "Atlas/UI/Icon/IconReward#CatJelly",     "Atlas/UI/Icon/IconReward#Catnip",
        "Atlas/UI/Icon/IconReward#Bell",         "Atlas/UI/Icon/IconReward#FurnitureShow",
        "Atlas/UI/Icon/IconReward#ItemShow",     "Atlas/UI/Icon/IconReward#ExpendArea",
        "Atlas/UI/Icon/IconReward#CutComic",     "Atlas/UI/Icon/IconReward#RegisterCat",
        "Atlas/UI/Icon/IconReward#Item",         "Atlas/UI/Icon/IconReward#UILevel",
        "Atlas/UI/Icon/IconTarget#fish_icon_02", "Atlas/UI/Icon/IconTarget#FlagIcon_02",
        "Atlas/UI/Icon/IconTarget#FlagIcon_00",  "Atlas/UI/Icon/IconCat#cat_box_00",
        "Atlas/UI/Icon/IconProduct#catnip_pack", "Atlas/UI/Icon/IconFurniture#Bed1",
        "Atlas/UI/Icon/IconArchive#trophy",      "Atlas/UI/Icon/IconCommon#lock",
    };
    // EXPECT rather than ASSERT, so one run lists all the missing names.
    for (const std::string& w : wanted) EXPECT_TRUE(have.count(w)) << w;
    for (char d = '0'; d <= '9'; ++d) EXPECT_TRUE(have.count(std::string("Atlas/UI/Numbers#") + d)) << d;
    // Furniture icons come in grades 1 to 3 for every piece.
    for (const std::string& s : have)
        if (s.rfind("Atlas/UI/Icon/IconFurniture#", 0) == 0) {
            // The last character is the grade. "Bed1" gives the base "Bed", which then needs Bed1,
            // Bed2 and Bed3, so a piece present in one grade must be there in all three.
            std::string base = s.substr(0, s.size() - 1);
            for (char g : {'1', '2', '3'}) EXPECT_TRUE(have.count(base + g)) << base + g;
        }
}

// Draws the whole art manifest, which finds faults that parsing alone does not, such as glyphs the
// fonts lack. Commit is not called, so the output folder's name does not matter.
TEST(BakeContent, ArtBakesWithoutFaults) {
    Diagnostics diag;
    OutputFiles out("unused");
    Baker::Counts counts;
    EXPECT_TRUE(Baker::BakeArt(PURRADE_ART_DIR "/atlases.json", diag, out, counts))
        << (diag.errors().empty() ? "" : diag.errors().front());
    // A lower bound, so adding an atlas does not break the test.
    EXPECT_GE(counts.atlases, 13u);
}

TEST(BakeContent, EveryClipTheGamePlaysIsShortOrALoop) {
    Diagnostics diag;
    SoundManifest sounds;
    ASSERT_TRUE(SoundManifest::Parse(Read(PURRADE_ART_DIR "/sounds.json"), diag, sounds))
        << diag.errors().front();
    // Holds pointers into sounds.clips, so that vector must not change while the map is in use.
    std::map<std::string, const ClipSpec*> byPath;
    for (const ClipSpec& c : sounds.clips) byPath[c.path] = &c;
    const char* effects[] = {"tom",          "button",    "StartGame", "PopUpPup",   "CatDrive", "Wind",
                             "WindWindWind", "Meow",      "Meeeow",    "shishing",   "footstep", "ding",
                             "capnip",       "SpeedUp",   "SpeedDown", "Tutorial",   "Success",  "shup",
                             "BoxThump",     "BoxThump1", "Meow1",     "MusicHappy", "dep",      "alarmPop"};
    const char* music[] = {"LobbyMusic", "8bitattempt"};
    // A failed ASSERT leaves only this lambda, so the clips after a missing one are still checked.
    auto check = [&](const std::string& path, double shortest, double longest) {
        SCOPED_TRACE(path);
        auto it = byPath.find(path);
        ASSERT_NE(it, byPath.end());
        std::vector<float> s;
        ASSERT_TRUE(Baker::SynthesiseClip(*it->second, sounds.sampleRate, diag, s)) << diag.errors().back();
        // The samples are mono, so the count over the rate is the length: 33075 samples at 22050 a
        // second are 1.5 s, the longest an effect may be.
        const double seconds = static_cast<double>(s.size()) / sounds.sampleRate;
        EXPECT_GE(seconds, shortest);
        EXPECT_LE(seconds, longest);
    };
    // Effects may last 0.05 to 1.5 s, music 16 to 30 s.
    for (const char* e : effects) check(std::string("Sound/") + e, 0.05, 1.5);
    for (const char* m : music) check(std::string("Music/") + m, 16, 30);
    // The beat plays 0.125 s after every tic; it must be over before the fastest tic (0.17 s) ends.
    std::vector<float> dep;
    ASSERT_TRUE(Baker::SynthesiseClip(*byPath["Sound/dep"], sounds.sampleRate, diag, dep));
    // The bound comes to 0.095 s: the 0.045 s left of the fastest tic after the beat starts, plus
    // 0.05 s of allowance.
    EXPECT_LE(static_cast<double>(dep.size()) / sounds.sampleRate, 0.17 - 0.125 + 0.05);
}
