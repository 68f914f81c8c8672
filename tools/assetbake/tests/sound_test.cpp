// Synthesised clips as the game sees them: WAV files read back by the engine's AudioClip.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "tools/assetbake/Baker.h"
#include "tools/assetbake/WavWriter.h"
#include "tools/assetbake/tests/TempDir.h"

using assetbake::Baker;
using assetbake::ClipSpec;
using assetbake::Diagnostics;

namespace {

ClipSpec Clip(const std::string& path, const char* recipe, float peak = 0.8f) {
    ClipSpec c;
    c.path = path;
    c.where = "clips/" + path;
    c.peak = peak;
    c.recipe = nlohmann::ordered_json::parse(recipe);
    return c;
}

std::vector<float> Synthesise(const ClipSpec& c, int rate = 22050) {
    Diagnostics diag;
    std::vector<float> out;
    EXPECT_TRUE(Baker::SynthesiseClip(c, rate, diag, out)) << (diag.errors().empty() ? "" : diag.errors()[0]);
    return out;
}

}  // namespace

TEST(BakeSound, WavFilesReadBackWithTheirLength) {
    engine::World::Reset();
    TempDir dir("wav");
    struct Case {
        const char* recipe;
        int rate;
        uint64_t frames;
    };
    const Case cases[] = {
        {R"({"recipe": "tone", "duration": 0.25})", 22050, 5513},  // 5512.5 rounds up
        {R"({"recipe": "noise", "duration": 0.1, "filter": "bandpass", "cutoff": [300, 3000]})", 44100, 4410},
        // Eight beats at 120 a minute: the tune is four seconds to the sample, so it loops in time.
        {R"({"recipe": "melody", "bpm": 120, "voices": [{"notes": "C5:2 E5 G5 C6"}, {"wave": "drums", "notes": "K:1 H S H K H S H"}]})",
         22050, 88200},
        {R"({"recipe": "mix", "parts": [{"sound": {"recipe": "meow", "duration": 0.5}}, {"at": 0.4, "sound": {"recipe": "tone", "duration": 0.2}}]})",
         22050, 13230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        std::vector<float> samples = Synthesise(Clip("Sound/t", c.recipe), c.rate);
        const std::string file = dir.file("t.wav");
        std::ofstream(file, std::ios::binary) << assetbake::WavWriter::Encode(samples, c.rate);
        auto clip = engine::AudioClip::LoadFile(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->info().bitsPerSample, 16);
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_NEAR(clip->length(), static_cast<double>(c.frames) / c.rate, 1e-6);
    }
}

TEST(BakeSound, NormalisedToPeakWithSilentEdges) {
    // A triangle starts at its peak; with no attack or release only the edge fade can silence the ends.
    std::vector<float> s = Synthesise(
        Clip("Sound/t",
             R"({"recipe": "tone", "wave": "triangle", "duration": 0.2, "attack": 0, "release": 0})", 0.5f));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5f, 1e-4);
    // No click where the clip starts and ends.
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
}

// Noise comes from the clip's name, so the same manifest bakes the same bytes on every run, and
// reordering the manifest changes nothing; two clips do not share one noise.
TEST(BakeSound, SeededByClipName) {
    const char* recipe = R"({"recipe": "noise", "duration": 0.05})";
    EXPECT_EQ(Synthesise(Clip("Sound/a", recipe)), Synthesise(Clip("Sound/a", recipe)));
    EXPECT_NE(Synthesise(Clip("Sound/a", recipe)), Synthesise(Clip("Sound/b", recipe)));
}
