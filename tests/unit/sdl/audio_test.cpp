/*
 * Plays sounds through AudioSource and asks the SDL backend what its voices are doing. The path
 * under test runs from a source, through AudioMixer and a frame step, to SdlAudio, so the tests
 * change a source, step a frame and only then query the backend. The fixture opens a virtual
 * device and supplies one source with a generated tone; a separate test covers a device that fails
 * to open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/FrameLoop.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

// A quiet 22.05 kHz mono tone, long enough that nothing ends on its own during a test.
std::string WriteTone(const std::string& name, float seconds) {
    const std::string file = TempFile(name);
    // Two bytes per frame, one channel: 20 seconds make 441000 frames and 882000 bytes.
    const uint32_t rate = 22050, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which matches WAV's little-endian layout on
    // a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, the rate, bytes per second, 2 bytes per frame,
    // 16 bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(800 * std::sin(i * 0.05))));
    return file;
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to precede Open, because SDL picks its audio driver when the device is opened.
        UseVirtualDevices();
        World::Reset();
        ASSERT_TRUE(audio.Open());
        AudioMixer::SetBackend(&audio);
        clip = AudioClip::LoadFile(WriteTone("tone.wav", 20));
        ASSERT_TRUE(clip);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip.get());
    }
    void TearDown() override {
        // Sources hold the clip by raw pointer and sound through this backend, so they go before
        // either does.
        World::Reset();
        audio.Close();
        // TearDown also runs when an assertion stopped SetUp early, hence the check for a missing
        // clip.
        std::filesystem::remove(clip ? clip->file() : "");
    }
    static void Frame() { FrameLoop::Step(1.0 / 60.0); }

    SdlAudio audio;
    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(Sound, VoicesFollowTheSourcesThroughTheDummyDevice) {
    Log::Capture log;
    source->SetLoop(true);
    source->Play();
    Frame();
    const VoiceId music = source->voice();
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(audio.IsSounding(music));
    EXPECT_FALSE(audio.IsPaused(music));
    // 128 is full volume on a channel, so the factors below read directly: 0.5 gives 64 and 0.25
    // gives 32.
    EXPECT_EQ(audio.ChannelVolume(music), 128);

    source->PlayOneShot(clip.get(), 0.5f);
    Frame();
    const VoiceId shot = source->oneShots().at(0).voice;
    EXPECT_TRUE(audio.IsSounding(shot)) << "mixed on top";
    EXPECT_TRUE(audio.IsSounding(music));
    EXPECT_EQ(audio.ChannelVolume(shot), 64);

    source->SetVolume(0.25f);
    Frame();
    EXPECT_EQ(audio.ChannelVolume(music), 32);
    source->SetMute(true);
    Frame();
    EXPECT_EQ(audio.ChannelVolume(music), 0);
    EXPECT_TRUE(audio.IsSounding(music)) << "muting is not stopping";
    source->SetMute(false);

    source->Pause();
    Frame();
    EXPECT_TRUE(audio.IsPaused(music));
    // Pausing the source holds its one-shots as well, unlike Stop further down, which ends only
    // the main voice.
    EXPECT_TRUE(audio.IsPaused(shot));
    source->UnPause();
    Frame();
    EXPECT_FALSE(audio.IsPaused(music));

    source->Stop();
    Frame();
    EXPECT_FALSE(audio.IsSounding(music));
    EXPECT_TRUE(audio.IsSounding(shot)) << "a stop leaves the one-shots";
    // front() is evaluated only if the check fails, and then the list has an entry.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(Sound, ThePausedListenerHoldsEverythingAndNewVoicesStartHeld) {
    source->SetLoop(true);
    source->Play();
    Frame();
    const VoiceId music = source->voice();
    AudioListener::SetPause(true);
    Frame();
    EXPECT_TRUE(audio.IsPaused(music));

    source->PlayOneShot(clip.get());
    Frame();
    const VoiceId shot = source->oneShots().at(0).voice;
    // Sounding means the voice has a channel, not that it can be heard: a voice begun under the
    // pause is sounding and paused at once.
    EXPECT_TRUE(audio.IsSounding(shot));
    EXPECT_TRUE(audio.IsPaused(shot));

    AudioListener::SetPause(false);
    Frame();
    EXPECT_FALSE(audio.IsPaused(music));
    EXPECT_FALSE(audio.IsPaused(shot));
}

TEST_F(Sound, ManyVoicesGetChannelsAndStoppedOnesLetThemGo) {
    // More one-shots than the first channels: the mixer grows rather than dropping sounds.
    std::vector<AudioSource*> speakers;
    // One shot per source and no main voice, so 40 sources make exactly 40 voices.
    for (int i = 0; i < 40; ++i) {
        auto* s = GameObject::Create("Speaker" + std::to_string(i))->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->PlayOneShot(clip.get());
        speakers.push_back(s);
    }
    Frame();
    for (AudioSource* s : speakers) EXPECT_TRUE(audio.IsSounding(s->oneShots().at(0).voice));
    EXPECT_EQ(audio.voiceCount(), 40u);
    for (AudioSource* s : speakers) s->gameObject()->SetActive(false);  // disabling stops everything
    Frame();
    EXPECT_EQ(audio.voiceCount(), 0u);
}

// Stands outside the Sound fixture, whose SetUp insists on a device that opens.
TEST(SoundWithoutDevice, EventsAreTakenAndDropped) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    World::Reset();
    SdlAudio audio;
    Log::Capture log;
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(log.Contains("No sound device"));
    AudioMixer::SetBackend(&audio);
    auto clip = AudioClip::Create("tone", 1, 22050, 1);
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->SetClip(clip.get());
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(clip.get());
    // The first step carries the play events to the closed backend, the second the pause and stop.
    FrameLoop::Step(1.0 / 60.0);
    s->Pause();
    s->Stop();
    FrameLoop::Step(1.0 / 60.0);
    EXPECT_EQ(audio.voiceCount(), 0u);
    EXPECT_TRUE(log.errors().empty());
    // The source must be gone before the local clip it points to is destroyed.
    World::Reset();
    // The driver name set above lives in the process environment, so later tests need the virtual
    // one put back.
    UseVirtualDevices();
}

}  // namespace
}  // namespace sdltest
