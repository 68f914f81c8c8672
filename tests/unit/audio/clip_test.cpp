/*
 * Builds small WAV and Ogg Vorbis files in memory, byte by byte, and checks what the header
 * readers and the resource loader make of them. The WAV helpers nest: Le writes numbers, Chunk
 * wraps a body, and Riff wraps the chunks; Page and VorbisId do the same for Ogg. ParseWav and
 * ParseOgg feed the bytes straight to a reader, while the ClipFiles tests write them to a scratch
 * folder and load them through Resources, whose root is global and has to be restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// Writes the low bytes of v, lowest first, and drops the rest: Le(44100, 4) gives 44 AC 00 00 in
// hex.
std::string Le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string Chunk(const std::string& id, const std::string& body) {
    // The size field counts the body without the pad byte that RIFF puts after an odd body. "xyz"
    // is stored with size 3 but takes 12 bytes with its header and pad, so a reader that trusts
    // the size alone lands one byte short.
    std::string c = id + Le(body.size(), 4) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

std::string Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes per frame over all channels: 2 channels of 16 bits give 4, and at 44100 Hz a byte rate
    // of 176400.
    uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) +
                             Le(bits, 2));
}

// The extensible form: the real format sits in the sub-format GUID.
std::string FmtExtensible(uint16_t subFormat, uint16_t channels, uint32_t rate, uint16_t bits) {
    uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    std::string guidTail = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    guidTail.resize(14);
    // The 22 is the size of the extension after it: 2 bytes of valid bits, 4 of channel mask, 2 of
    // sub-format and 14 of tail. Change one of these and it must change too.
    return Chunk("fmt ", Le(0xFFFE, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) +
                             Le(bits, 2) + Le(22, 2) + Le(bits, 2) + Le(0, 4) + Le(subFormat, 2) + guidTail);
}

std::string Riff(const std::string& chunks) {
    // The RIFF size leaves out its own 8-byte header but includes the four letters of WAVE, hence
    // the 4.
    return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

std::string Data(size_t bytes) {
    return Chunk("data", std::string(bytes, '\x11'));
}

// One Ogg page; lacing values are made from the packet sizes. Checksums are left at zero.
std::string Page(uint8_t flags, int64_t granule, uint32_t serial, uint32_t seq,
                 const std::vector<std::string>& packets) {
    std::string lacing, body;
    for (const auto& p : packets) {
        size_t n = p.size();
        // A lacing value of 255 means the packet goes on, and a smaller one ends it: 520 bytes
        // become 255, 255, 10. The test is >= so that a packet of exactly 255 bytes gets a closing
        // 0.
        while (n >= 255) {
            lacing += '\xFF';
            n -= 255;
        }
        lacing += static_cast<char>(n);
        body += p;
    }
    // The fixed header is 27 bytes, followed by the lacing values and the body. The lacing count
    // is a single byte, so a page can hold at most 255 of them. A granule of -1 becomes eight FF
    // bytes.
    return "OggS" + std::string(1, '\0') + static_cast<char>(flags) + Le(static_cast<uint64_t>(granule), 8) +
           Le(serial, 4) + Le(seq, 4) + Le(0, 4) + static_cast<char>(lacing.size()) + lacing + body;
}

std::string VorbisId(uint8_t channels, uint32_t rate) {
    return "\x01vorbis" + Le(0, 4) + static_cast<char>(channels) + Le(rate, 4) + Le(0, 4) + Le(128000, 4) +
           Le(0, 4) + "\xB8\x01";
}

// Ogg header flags: first page of a stream, last page of a stream, and a page that begins inside a
// packet.
constexpr uint8_t kBos = 0x02, kEos = 0x04, kContinued = 0x01;

// A mono 22050 Hz stream of 1.5 s: identification, comment and setup pages, then two audio pages,
// the first holding a packet longer than one lacing value.
std::string OggVorbis(int64_t lastGranule = 33075) {
    // All four pages carry serial 3 and rising sequence numbers. The last granule is the length in
    // frames: 33075 / 22050 = 1.5 s.
    return Page(kBos, 0, 3, 0, {VorbisId(1, 22050)}) +
           Page(0, 0, 3, 1, {"\x03vorbis comment", "\x05vorbis setup"}) +
           Page(0, 22050, 3, 2, {std::string(520, 'a'), std::string(40, 'b')}) +
           Page(kEos, lastGranule, 3, 3, {std::string(60, 'c')});
}

struct Parsed {
    bool ok;
    AudioFileInfo info;
    std::string reason;
};

Parsed ParseWav(const std::string& bytes) {
    std::istringstream in(bytes);
    Parsed p{};
    p.ok = ReadWavInfo(in, p.info, p.reason);
    return p;
}

Parsed ParseOgg(const std::string& bytes) {
    std::istringstream in(bytes);
    Parsed p{};
    p.ok = ReadOggVorbisInfo(in, p.info, p.reason);
    return p;
}

TEST(WavHeader, ReadsShapeAndLength) {
    struct Case {
        const char* name;
        std::string bytes;
        AudioFileInfo::Encoding encoding;
        int channels, frequency, bits;
        uint64_t frames;
        double length;
    };
    using E = AudioFileInfo::Encoding;
    // Frames are the data bytes divided by channels * bits / 8, rounded down. Ten bytes of 16-bit
    // stereo hold two whole frames of 4 bytes, and the 2 left over are ignored; 16000 bytes of
    // 32-bit mono hold 4000 frames, 0.25 s at 16000 Hz.
    const Case cases[] = {
        {"8-bit mono", Riff(Fmt(1, 1, 8000, 8) + Data(4000)), E::Pcm, 1, 8000, 8, 4000, 0.5},
        // A metadata chunk before the data and an odd-sized one that needs its pad byte skipped.
        {"16-bit stereo after other chunks",
         Riff(Fmt(1, 2, 44100, 16) + Chunk("LIST", "INFOabc") + Chunk("junk", "xyz") + Data(44100 * 4)),
         E::Pcm, 2, 44100, 16, 44100, 1.0},
        {"partial last frame is not counted", Riff(Fmt(1, 2, 44100, 16) + Data(10)), E::Pcm, 2, 44100, 16, 2,
         2.0 / 44100},
        {"extensible float", Riff(FmtExtensible(3, 1, 16000, 32) + Data(16000)), E::Float, 1, 16000, 32, 4000,
         0.25},
        {"data before fmt", Riff(Data(1600) + Fmt(1, 1, 16000, 16)), E::Pcm, 1, 16000, 16, 800, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = ParseWav(c.bytes);
        ASSERT_TRUE(p.ok) << p.reason;
        EXPECT_EQ(p.info.encoding, c.encoding);
        EXPECT_EQ(p.info.channels, c.channels);
        EXPECT_EQ(p.info.frequency, c.frequency);
        EXPECT_EQ(p.info.bitsPerSample, c.bits);
        EXPECT_EQ(p.info.frames, c.frames);
        EXPECT_NEAR(p.info.lengthSeconds(), c.length, 1e-9);
    }
}

TEST(WavHeader, RejectsBrokenFiles) {
    const std::string good = Riff(Fmt(1, 2, 44100, 16) + Data(400));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The good file has 444 bytes. Taking 100 off the end leaves a data chunk that still claims
    // 400 bytes but has 300, and keeping only 20 stops right after the fmt chunk's header, before
    // its body.
    const Case cases[] = {
        {"data cut short", good.substr(0, good.size() - 100), "cut short"},
        {"cut inside the fmt chunk", good.substr(0, 20), "cut short"},
        {"no data chunk", Riff(Fmt(1, 1, 8000, 8)), "no data chunk"},
        {"no fmt chunk", Riff(Data(100)), "no fmt chunk"},
        {"compressed samples", Riff(Fmt(2, 1, 8000, 4) + Data(100)), "unsupported"},
        {"zero channels", Riff(Fmt(1, 0, 8000, 8) + Data(100)), "bad fmt"},
        {"not RIFF", "hello, this is not a sound", "not a RIFF"},
        {"RIFF but not WAVE", "RIFF" + Le(4, 4) + "AVI ", "not a RIFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = ParseWav(c.bytes);
        EXPECT_FALSE(p.ok);
        // Only a part of the message is matched, so the text around it can change freely.
        EXPECT_NE(p.reason.find(c.reason), std::string::npos) << p.reason;
    }
}

TEST(OggHeader, ReadsRateChannelsAndLastGranule) {
    struct Case {
        const char* name;
        std::string bytes;
        int channels, frequency;
        uint64_t frames;
    };
    const std::string opusBos = Page(kBos, 0, 7, 0, {"OpusHead" + std::string(11, '\0')});
    // Lengths come from the last usable granule of the Vorbis stream, not of the file. In the
    // multiplexed case the file ends with serial 7 at 5000000, yet serial 3 ended at 96000, which
    // is 2 s at 48000 Hz.
    const Case cases[] = {
        {"plain stream", OggVorbis(), 1, 22050, 33075},
        // A last page on which no packet ends carries -1: the page before it counts.
        {"last page continues a packet", OggVorbis() + Page(kContinued, -1, 3, 4, {std::string(100, 'd')}), 1,
         22050, 33075},
        // Another stream's pages (with a larger granule) are not the Vorbis stream's length.
        {"multiplexed",
         opusBos + Page(kBos, 0, 3, 0, {VorbisId(2, 48000)}) + Page(0, 999999, 7, 1, {"x"}) +
             Page(kEos, 96000, 3, 1, {"y"}) + Page(kEos, 5000000, 7, 2, {"z"}),
         2, 48000, 96000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = ParseOgg(c.bytes);
        ASSERT_TRUE(p.ok) << p.reason;
        EXPECT_EQ(p.info.encoding, AudioFileInfo::Encoding::Vorbis);
        EXPECT_EQ(p.info.channels, c.channels);
        EXPECT_EQ(p.info.frequency, c.frequency);
        EXPECT_EQ(p.info.frames, c.frames);
    }
    EXPECT_NEAR(ParseOgg(OggVorbis()).info.lengthSeconds(), 1.5, 1e-9);
}

TEST(OggHeader, RejectsBrokenStreams) {
    const std::string good = OggVorbis();
    std::string badId = VorbisId(0, 22050);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The last page is 88 bytes: 27 of header, 1 lacing value and 60 of body. Cutting 5 shortens
    // the body, while cutting 70 leaves 18 bytes, less than a header.
    const Case cases[] = {
        {"last page cut short", good.substr(0, good.size() - 5), "cut short"},
        {"cut inside a page header", good.substr(0, good.size() - 70), "cut short"},
        {"garbage between pages", Page(kBos, 0, 3, 0, {VorbisId(1, 22050)}) + "junk" + good, "bad page"},
        {"not Vorbis", Page(kBos, 0, 7, 0, {"OpusHead" + std::string(11, '\0')}), "not an Ogg Vorbis"},
        {"zero channels", Page(kBos, 0, 3, 0, {badId}), "bad Vorbis header"},
        {"not Ogg", "RIFF....WAVE", "not an Ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = ParseOgg(c.bytes);
        EXPECT_FALSE(p.ok);
        EXPECT_NE(p.reason.find(c.reason), std::string::npos) << p.reason;
    }
}

// Loading through Resources, from files in a scratch resources folder.
class ClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::root();
        // The test's name is part of the path, so tests of this fixture do not share files.
        dir =
            std::filesystem::path(::testing::TempDir()) /
            (std::string("purrade_audio_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "Audio");
        Resources::SetRoot(dir.string());
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& file, const std::string& bytes) {
        // Binary mode keeps newline bytes unchanged, and the temporary stream closes here, so the
        // file is complete before a load.
        std::ofstream(dir / file, std::ios::binary) << bytes;
    }

    std::string oldRoot;
    std::filesystem::path dir;
};

TEST_F(ClipFiles, LoadsWavAndOggByResourcePath) {
    Write("Audio/button.wav", Riff(Fmt(1, 1, 8000, 8) + Data(2000)));
    Write("Audio/LobbyMusic.ogg", OggVorbis());
    Log::Capture log;

    AudioClip* button = Resources::Load<AudioClip>("Audio/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "button");
    EXPECT_EQ(button->path(), "Audio/button");
    EXPECT_EQ(button->file(), (dir / "Audio/button.wav").string());
    EXPECT_FLOAT_EQ(button->length(), 0.25f);
    // A second load must return the same object, not read the file again into a new clip.
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/button"), button);

    AudioClip* music = Resources::Load<AudioClip>("Audio/LobbyMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "LobbyMusic");
    EXPECT_EQ(music->channels(), 1);
    EXPECT_EQ(music->frequency(), 22050);
    EXPECT_FLOAT_EQ(music->length(), 1.5f);

    EXPECT_EQ(Resources::LoadAll<AudioClip>("Audio").size(), 2u);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ClipFiles, BrokenFileLogsOneLineNamingItAndYieldsNull) {
    const std::string wav = Riff(Fmt(1, 2, 44100, 16) + Data(400));
    const std::string ogg = OggVorbis();
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut.wav", wav.substr(0, wav.size() - 50)},
        {"text.wav", "not a sound at all"},
        {"empty.wav", ""},
        {"cut.ogg", ogg.substr(0, ogg.size() - 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(std::string("Audio/") + c.file, c.bytes);
        std::string path = std::string("Audio/") + std::filesystem::path(c.file).stem().string();
        Log::Capture log;
        EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(c.file), std::string::npos) << log.errors()[0];
        // cut.wav and cut.ogg share the resource path Audio/cut, so the first must be gone before
        // the second is tried. The second still has to log its own error, which means a failed
        // load may not be remembered for its path.
        std::filesystem::remove(dir / "Audio" / c.file);
    }
}

TEST(AudioClipCreate, MadeClipHasShapeAndNoFile) {
    auto clip = AudioClip::Create("beep", 0.5f, 48000, 2);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 2);
    // Samples are counted per channel: 0.5 s at 48000 Hz gives 24000, not doubled for stereo.
    EXPECT_EQ(clip->samples(), 24000u);
    EXPECT_TRUE(clip->file().empty());
}

}  // namespace
