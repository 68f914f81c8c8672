/*
 * Drives audio sources by stepping frames by hand and checks their clocks, one-shots, pauses and
 * the calls a backend receives. The fixture resets the world and makes one source with a
 * half-second clip, so a test is a run of Play, Pause or Stop calls with frames stepped between
 * them. Most tests read the state back from the source. The backend tests install a fake that
 * turns its calls into text lines, which lets one list comparison check order, voice numbers and
 * values together. Clips belong to the test and are held by the source as plain pointers, so a
 * clip must outlive its use there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ReadContext.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Writes every backend call as one line.
class FakeBackend : public AudioBackend {
public:
    std::vector<std::string> events;
    // Hands over the log and leaves it empty, so each comparison covers just the calls since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    void StartVoice(const VoiceStart& s) override { Start("start", s); }
    void StartOneShot(const VoiceStart& s) override { Start("oneshot", s); }
    void StopVoice(VoiceId v) override { Add("stop %u", v); }
    void PauseVoice(VoiceId v) override { Add("pause %u", v); }
    void ResumeVoice(VoiceId v) override { Add("resume %u", v); }
    void SetVoiceVolume(VoiceId v, float volume, bool muted) override {
        Add("volume %u %.2f%s", v, volume, muted ? " muted" : "");
    }
    void SetVoiceLoop(VoiceId v, bool loop) override { Add("loop %u %s", v, loop ? "on" : "off"); }
    void SetVoicePitch(VoiceId v, float pitch) override { Add("pitch %u %.2f", v, pitch); }
    void SetListener(float volume, bool paused) override {
        Add("listener %.2f%s", volume, paused ? " paused" : "");
    }

private:
    // The arguments go through C varargs, so each must match its specifier in the format. A
    // std::string has to be passed as c_str(), while a float is widened to double and fits %.2f.
    template <class... A>
    void Add(const char* f, A... a) {
        // A line longer than 127 characters would be cut short by snprintf, not overflow. The clip
        // names used here keep lines far below that.
        char buf[128];
        std::snprintf(buf, sizeof buf, f, a...);
        events.emplace_back(buf);
    }
    void Start(const char* kind, const VoiceStart& s) {
        Add("%s %u %s@%.2f%s %.2f%s", kind, s.voice, s.clip->name().c_str(), s.offset, s.loop ? " loop" : "",
            s.volume, s.muted ? " muted" : "");
    }
};

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // At 60 frames a second the 0.5 s clip lasts 30 frames and the 0.25 s one 15. The frame
        // counts in the tests below are built on these two lengths.
        tune = AudioClip::Create("tune", 0.5f, 44100, 2);
        blip = AudioClip::Create("blip", 0.25f, 44100, 1);
        src = GameObject::Create("src")->AddComponent<AudioSource>();
        src->SetClip(tune.get());
    }
    // Runs before the fixture's members are destroyed, so the sources are gone while their clips
    // still exist. UnloadAll then drops the clip that a test may have added to Resources.
    void TearDown() override {
        World::Reset();
        Resources::UnloadAll();
    }
    static void Step(int frames) { FrameLoop::StepFrames(frames, kFrame); }

    std::unique_ptr<AudioClip> tune, blip;  // outlive the sources, which World::Reset destroys
    AudioSource* src = nullptr;
    FakeBackend fake;
};

TEST_F(Audio, ClockFollowsScaledFramesAndEndsOrWraps) {
    constexpr double k50 = 1.0 / 50;
    // The last two fields are what the source must report after the given frames. A clip that has
    // ended reports time 0, as does one that has looped exactly onto its start.
    struct Case {
        const char* name;
        float length;
        bool loop;
        float pitch, timeScale;
        double delta;
        int frames;
        bool playing;
        double time;
    };
    // A frame moves the clock by delta times pitch times time scale. With pitch 2 the 0.5 s clip
    // ends after 15 frames, since 15 * 2/60 = 0.5. Looping for 36 frames gives 0.6 s, and taking
    // off one length of 0.5 leaves 0.1 s, or 6 frames.
    const Case cases[] = {
        {"advances with frames", 0.5f, false, 1, 1, kFrame, 12, true, 12 * kFrame},
        {"one frame before the end", 0.5f, false, 1, 1, kFrame, 29, true, 29 * kFrame},
        {"stops on its last frame", 0.5f, false, 1, 1, kFrame, 30, false, 0},
        {"stays stopped", 0.5f, false, 1, 1, kFrame, 45, false, 0},
        {"looping lands on the start", 0.5f, true, 1, 1, kFrame, 30, true, 0},
        {"looping wraps", 0.5f, true, 1, 1, kFrame, 36, true, 6 * kFrame},
        // 0.1f is a little over 0.1, and five 1/50 s steps in float a little under it.
        {"stops on its last frame, inexact", 0.1f, false, 1, 1, k50, 5, false, 0},
        {"looping lands on the start, inexact", 0.1f, true, 1, 1, k50, 5, true, 0},
        {"pitch speeds the clock", 0.5f, false, 2, 1, kFrame, 6, true, 12 * kFrame},
        {"pitch shortens the clip", 0.5f, false, 2, 1, kFrame, 15, false, 0},
        {"time scale slows the clock", 0.5f, false, 1, 0.5f, kFrame, 12, true, 6 * kFrame},
        {"time scale 0 holds it", 0.5f, false, 1, 0, kFrame, 100, true, 0},
    };
    // The rows share one source, so clip, loop, pitch and time scale are set anew each time, and
    // Play must start from 0 whatever the row before left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Create("c", c.length, 44100, 1);
        src->SetClip(clip.get());
        src->SetLoop(c.loop);
        src->SetPitch(c.pitch);
        Time::SetTimeScale(c.timeScale);
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        FrameLoop::StepFrames(c.frames, c.delta);
        EXPECT_EQ(src->isPlaying(), c.playing);
        EXPECT_NEAR(src->time(), c.time, 1e-5);
        // The clip is destroyed at the end of this pass, so the source has to let go of it first
        // or it would keep a dangling pointer.
        src->SetClip(nullptr);
    }
}

// A play asked for during a frame counts from the next frame, as the sound starts at that frame's end.
TEST_F(Audio, PlayDuringAFrameCountsFromTheNextFrame) {
    struct Player : Behaviour {
        AudioSource* source = nullptr;
        void Update() override {
            // Frame 2 is the last of the two frames stepped below. The play is therefore asked for
            // in the middle of a frame, with none stepped after it yet.
            if (Time::frameCount() == 2) source->Play();
        }
    };
    GameObject::Create("player")->AddComponent<Player>()->source = src;
    Step(2);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    // From here the frames count in full: three of them give 0.05 s.
    Step(3);
    EXPECT_NEAR(src->time(), 3 * kFrame, 1e-5);
}

TEST_F(Audio, OneShotsMixOverTheCurrentClipAndFinishOnTheirOwn) {
    src->SetLoop(true);
    src->Play();
    // The second argument is this one-shot's own volume. The call leaves the source's current clip
    // as it is.
    src->PlayOneShot(blip.get(), 0.5f);
    ASSERT_EQ(src->oneShots().size(), 1u);
    EXPECT_EQ(src->oneShots()[0].clip, blip.get());
    EXPECT_EQ(src->clip(), tune.get());

    Step(6);
    EXPECT_NEAR(src->oneShots()[0].remaining, 0.25 - 6 * kFrame, 1e-5);
    Step(9);  // the one-shot's 0.25 s are up; the current clip plays on
    EXPECT_TRUE(src->oneShots().empty());
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 15 * kFrame, 1e-5);

    // Stop is for the current clip only.
    src->PlayOneShot(blip.get());
    src->PlayOneShot(tune.get());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->oneShots().size(), 2u);
    // Both one-shots started together. After 15 frames the 0.25 s one is done and the 0.5 s one
    // has 0.25 s left, which the next 15 frames use up.
    Step(15);
    ASSERT_EQ(src->oneShots().size(), 1u);
    EXPECT_EQ(src->oneShots()[0].clip, tune.get());
    Step(15);
    EXPECT_TRUE(src->oneShots().empty());
}

// Muting silences the output but not the clocks. The clip and the one-shot both move on 12 frames
// while muted, and unmuting carries on from there to frame 18 without a jump.
TEST_F(Audio, MuteIsNotStop) {
    src->Play();
    src->SetMute(true);
    src->PlayOneShot(blip.get());
    Step(12);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 12 * kFrame, 1e-5);
    EXPECT_NEAR(src->oneShots()[0].remaining, 0.25 - 12 * kFrame, 1e-5);
    src->SetMute(false);
    Step(6);
    EXPECT_NEAR(src->time(), 18 * kFrame, 1e-5);
}

TEST_F(Audio, PauseHoldsTheClipAndOneShots) {
    src->Play();
    Step(6);
    src->Pause();
    src->PlayOneShot(blip.get());  // joins the pause
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    // 60 frames are twice the clip's length, so a clock that still ran would have ended the clip
    // and the one-shot.
    Step(60);
    EXPECT_NEAR(src->time(), 6 * kFrame, 1e-5);
    EXPECT_NEAR(src->oneShots()[0].remaining, 0.25, 1e-5);

    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    Step(6);
    EXPECT_NEAR(src->time(), 12 * kFrame, 1e-5);
    // The one-shot asked for during the pause has used up just the 6 frames since UnPause.
    EXPECT_NEAR(src->oneShots()[0].remaining, 0.25 - 6 * kFrame, 1e-5);

    // The listener's pause holds every clock but is not a source's pause.
    AudioListener::SetPause(true);
    Step(30);
    // The source still says it is playing under the listener's pause, unlike after its own Pause.
    // Code that asks isPlaying cannot tell the listener's pause from normal play.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 12 * kFrame, 1e-5);
    AudioListener::SetPause(false);

    // Play while paused starts over and clears the pause.
    src->Pause();
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
}

TEST_F(Audio, DisablingStopsAndEnablingPlaysOnAwake) {
    src->Play();
    src->PlayOneShot(blip.get());
    Step(6);
    // Deactivating the object ends the clip, drops the one-shots and takes the source out of the
    // mixer, so nothing is left to resume later.
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->oneShots().empty());
    EXPECT_EQ(AudioMixer::sourceCount(), 0u);

    {
        // Playing on an inactive source is refused with an error: one for Play and one for
        // PlayOneShot, hence the two counted below. The inner block ends the capture before the
        // source is enabled again.
        Log::Capture log;
        src->Play();
        src->PlayOneShot(blip.get());
        EXPECT_FALSE(src->isPlaying());
        EXPECT_TRUE(src->oneShots().empty());
        EXPECT_EQ(log.errors().size(), 2u);
    }

    src->gameObject()->SetActive(true);  // playOnAwake is on by default
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);

    // Here the component is switched off rather than its object. With playOnAwake cleared before
    // it comes back, enabling must leave it silent.
    src->SetEnabled(false);
    src->SetPlayOnAwake(false);
    src->SetEnabled(true);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Audio, BackendGetsTheFrameEventsInOrderAtTheFrameEnd) {
    AudioMixer::SetBackend(&fake);
    // Installing a backend reports the listener at once, without waiting for a frame. Taking that
    // line here keeps it out of the next comparison.
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"listener 1.00"}));

    src->SetLoop(true);
    src->Play();
    src->PlayOneShot(blip.get(), 0.5f);
    EXPECT_TRUE(fake.events.empty());  // nothing until the frame ends
    Step(1);
    EXPECT_EQ(fake.Take(),
              (std::vector<std::string>{"start 1 tune@0.00 loop 1.00", "oneshot 2 blip@0.00 0.50"}));

    // Six changes before one frame must come out in the order of the calls. Mute and volume reach
    // voice 2 as well, whose own 0.5 times the source's 0.8 gives 0.40. Voice 3 is started and
    // then paused straight away, and the listener's change comes after the source's.
    src->SetMute(true);
    src->SetVolume(0.8f);
    src->Pause();
    src->PlayOneShot(blip.get());  // starts held by the pause
    src->UnPause();
    AudioListener::SetVolume(0.5f);
    Step(1);
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"volume 1 1.00 muted", "volume 2 0.50 muted",
                                                     "volume 1 0.80 muted", "volume 2 0.40 muted", "pause 1",
                                                     "pause 2", "oneshot 3 blip@0.00 0.80 muted", "pause 3",
                                                     "resume 1", "resume 2", "resume 3", "listener 0.50"}));

    // Voice 2 has now run 1 + 1 + 13 = 15 frames, its full 0.25 s. Voice 3 started a frame later
    // and so ends with the next step. The looping voice 1 sends nothing.
    Step(13);  // the one-shots run out, each on its own
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"stop 2"}));
    Step(1);
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"stop 3"}));

    src->SetLoop(false);
    src->Play();  // again: a new voice from the start
    Step(1);
    EXPECT_EQ(fake.Take(),
              (std::vector<std::string>{"loop 1 off", "stop 1", "start 4 tune@0.00 0.80 muted"}));
    Step(30);  // a clip that does not loop ends by itself
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"stop 4"}));

    src->Play();
    src->PlayOneShot(blip.get());
    // The object lives until the frame ends, so the two starts asked for before Destroy are still
    // sent, followed by their stops.
    Destroy(src->gameObject());
    Step(1);
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"start 5 tune@0.00 0.80 muted",
                                                     "oneshot 6 blip@0.00 0.80 muted", "stop 5", "stop 6"}));
}

TEST_F(Audio, BackendInstalledMidPlayHearsWhatPlaysNow) {
    src->SetLoop(true);
    src->Play();
    Step(6);
    src->PlayOneShot(blip.get());
    Step(3);
    src->Pause();
    // A backend that arrives late is told of the voices as they stand. The clip is 9 frames in, or
    // 0.15 s, and the one-shot 3 frames, or 0.05 s. Each start is followed by its own pause, so
    // neither is left sounding.
    AudioMixer::SetBackend(&fake);
    EXPECT_EQ(fake.Take(), (std::vector<std::string>{"listener 1.00", "start 1 tune@0.15 loop 1.00",
                                                     "pause 1", "oneshot 2 blip@0.05 1.00", "pause 2"}));
    // The state was sent in full on installing, so the next frame must not send it again.
    Step(1);
    EXPECT_TRUE(fake.events.empty());
}

// Reads the authored fields of a component from JSON, as a prefab would.
bool ReadFields(Component& c, const Json& fields, ReadContext& ctx) {
    const ComponentType* type = ComponentRegistry::Get().Find(TypeName(typeid(c)));
    if (!type) return ctx.Error("unregistered");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldDesc* f = type->FindField(it.key());
        if (!f) return ctx.Error("unknown field " + it.key());
        if (!f->read(c, *it, ctx)) return false;
    }
    return ctx.RunDeferred();
}

TEST_F(Audio, AuthoredSourceAndListener) {
    Resources::Add<AudioClip>("Audio/tune", AudioClip::Create("tune", 2.0f, 22050, 1));
    const ComponentType* type = ComponentRegistry::Get().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto made = type->make();
    // A plain pointer into the object that made owns. It stays usable after the move below,
    // because the game object then owns the same component.
    auto* authored = static_cast<AudioSource*>(made.get());
    ReadContext ctx("test.prefab.json");
    ASSERT_TRUE(ReadFields(*authored,
                           Json::parse(R"({"clip": "Audio/tune", "loop": true, "volume": 1.5, "mute": true,
                                           "playOnAwake": true, "pitch": 1.5})"),
                           ctx))
        << ctx.error();
    EXPECT_EQ(authored->clip(), Resources::Load<AudioClip>("Audio/tune"));
    EXPECT_TRUE(authored->loop());
    // The authored 1.5 is held to 1 for volume, while the same number is kept as it is for pitch.
    EXPECT_EQ(authored->volume(), 1.0f);
    EXPECT_TRUE(authored->mute());
    EXPECT_EQ(authored->pitch(), 1.5f);

    GameObject::Create("music")->AddComponent(std::move(made));  // plays on awake
    EXPECT_TRUE(authored->isPlaying());

    auto other = type->make();
    ReadContext bad("bad.prefab.json");
    // A clip path that leads nowhere must fail the read and be named in the error, so the bad
    // entry in the prefab can be found.
    EXPECT_FALSE(ReadFields(*other, Json::parse(R"({"clip": "Audio/none"})"), bad));
    EXPECT_NE(bad.error().find("Audio/none"), std::string::npos) << bad.error();

    EXPECT_NE(ComponentRegistry::Get().Find("AudioListener"), nullptr);
}

}  // namespace
