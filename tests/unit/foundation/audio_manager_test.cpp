/*
 * Drives the audio manager through whole engine frames and checks what it asks of the audio
 * output. A recording backend stands in for the speakers, and the fixture installs it and runs
 * Init on real test clips before a test body starts. A test then plays, mutes, pauses or stops,
 * steps frames of 1/60 s, and compares the two channel sources with the recorded starts, stops and
 * volume changes. The record is read after at least one frame has been stepped, while clip, time
 * and loop are read straight from the sources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/foundation/AudioManager.h"

using namespace engine;

namespace {

// What reaches the speakers: voice starts with their muted flag, and volume changes.
class RecordingBackend : public AudioBackend {
public:
    // The muted flag is the one in force when the voice started. A later mute change does not
    // touch this entry but lands in volumes.
    struct Start {
        VoiceId voice;
        std::string clip;
        bool oneShot;
        bool muted;
    };
    // Entries are appended in call order, so volumes.back() is the latest change sent to the
    // output.
    struct Volume {
        VoiceId voice;
        float volume;
        bool muted;
    };
    std::vector<Start> starts;
    std::vector<Volume> volumes;
    std::vector<VoiceId> stops;

    // Both start callbacks feed the same list, so starts keeps the overall order and oneShot tells
    // which callback was used.
    void StartVoice(const VoiceStart& s) override {
        starts.push_back({s.voice, s.clip->name(), false, s.muted});
    }
    void StartOneShot(const VoiceStart& s) override {
        starts.push_back({s.voice, s.clip->name(), true, s.muted});
    }
    void StopVoice(VoiceId v) override { stops.push_back(v); }
    // Pausing leaves no record here; the pause test reads isPaused() and time() from the sources
    // instead.
    void PauseVoice(VoiceId) override {}
    void ResumeVoice(VoiceId) override {}
    void SetVoiceVolume(VoiceId v, float volume, bool muted) override {
        volumes.push_back({v, volume, muted});
    }
    void SetVoiceLoop(VoiceId, bool) override {}
    void SetVoicePitch(VoiceId, float) override {}
    void SetListener(float, bool) override {}
};

// The fixed step makes clip positions predictable: 30 frames are 0.5 s, 6 frames are 0.1 s.
void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::Step(1.0 / 60);
}

// Test clips: tom (0.25 s) at the top of "Audio", LobbyMusic (1 s) in Music, button (0.25 s) and
// shup (0.5 s) in Sound, BoxThump (0.25 s) one level deeper.
class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Saved before SetRoot replaces it, so that TearDown can hand the old root back to later
        // tests.
        savedRoot_ = Resources::root();
        Resources::UnloadAll();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/foundation");
        // Installed before a clip can play, so the record starts with the first voice.
        AudioMixer::SetBackend(&backend);
        audio = AudioManager::Instance();
        audio->Init();
        // Init builds the channels, so the sources can be fetched just after it. The fixture does
        // not own them; they live on the manager's child objects.
        music = audio->source(Channel::Music);
        sound = audio->source(Channel::Sound);
    }
    void TearDown() override {
        // The world goes before the clips, so that the sources pointing at the clips are gone when
        // the clips are unloaded.
        World::Reset();
        Resources::UnloadAll();
        Resources::SetRoot(savedRoot_);
    }

    // Returns copies in start order: [0] is the first start of the clip and [1] the second. An
    // empty result means the clip never reached the backend.
    std::vector<RecordingBackend::Start> StartsOf(const std::string& clip) const {
        std::vector<RecordingBackend::Start> out;
        for (auto& s : backend.starts)
            if (s.clip == clip) out.push_back(s);
        return out;
    }

    RecordingBackend backend;
    AudioManager* audio = nullptr;
    AudioSource* music = nullptr;
    AudioSource* sound = nullptr;

private:
    std::string savedRoot_;
};

TEST_F(Audio, InitLoadsEveryClipUnderTheFolderAndBuildsTwoNamedChannels) {
    std::vector<std::string> names;
    for (auto& [name, clip] : audio->audioDictionary) names.push_back(name);
    // The names come out sorted by character code, so capitals precede small letters and "button"
    // follows "LobbyMusic". BoxThump is keyed by its bare name although it lies in a deeper
    // folder.
    EXPECT_EQ(names, (std::vector<std::string>{"BoxThump", "LobbyMusic", "button", "shup", "tom"}));

    GameObject* obj = audio->gameObject();
    ASSERT_EQ(obj->childCount(), 2u);
    EXPECT_EQ(obj->GetChild(0)->name(), "Music");
    EXPECT_EQ(obj->GetChild(1)->name(), "Sound");
    EXPECT_EQ(music, obj->GetChild(0)->GetComponent<AudioSource>());
    EXPECT_EQ(sound, obj->GetChild(1)->GetComponent<AudioSource>());
    EXPECT_NE(obj->GetComponent<AudioListener>(), nullptr);

    // The new scene's loader builds nothing, so a manager that is still there afterwards must have
    // survived the scene change.
    SceneManager::RegisterScene("Next", [](Scene&) { return true; });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Next"));
    Frames(1);
    EXPECT_TRUE(audio->alive());
    EXPECT_EQ(AudioManager::Instance(), audio);
}

TEST_F(Audio, SecondInitChangesNothing) {
    audio->audioDictionary.erase("tom");  // a reload would bring it back
    audio->Init();
    EXPECT_FALSE(audio->audioDictionary.contains("tom"));
    // Five clips were loaded and one erased, so 4 proves that the folder was not read again.
    EXPECT_EQ(audio->audioDictionary.size(), 4u);
    EXPECT_EQ(audio->gameObject()->childCount(), 2u);
    EXPECT_EQ(FindObjectsOfType<AudioListener>().size(), 1u);
    EXPECT_EQ(audio->source(Channel::Music), music);
}

TEST_F(Audio, OneShotOnSoundLeavesTheLoopingMusicAlone) {
    audio->PlayBG("LobbyMusic", Channel::Music);
    Frames(30);
    audio->PlayOneShot("button", Channel::Sound);
    Frames(60);  // past the end of the 1 s music: it wraps

    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "LobbyMusic");
    // Nothing in this test sets loop or volume on the source, so both values come from the
    // manager.
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_NEAR(music->time(), 0.5f, 1e-4);  // 1.5 s in, wrapped once
    EXPECT_EQ(StartsOf("LobbyMusic").size(), 1u);
    // The button starts at 0.5 s and lasts 0.25 s, so it ends well inside the 60 frames. Wrapping
    // the music must not count as a stop.
    EXPECT_TRUE(backend.stops.size() == 1u && backend.stops[0] == StartsOf("button")[0].voice)
        << "only the one-shot has ended";
    // A one-shot sounds beside the channel's clip and is not assigned as that clip.
    EXPECT_EQ(sound->clip(), nullptr);
}

TEST_F(Audio, PlayMakesTheCurrentClipAndALaterOneShotDoesNotReplaceIt) {
    sound->SetLoop(true);  // Play keeps the loop flag as it finds it
    audio->Play("shup", Channel::Sound);
    Frames(10);
    audio->PlayOneShot("button", Channel::Sound);
    Frames(1);

    EXPECT_EQ(sound->clip()->name(), "shup");
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sound->loop());
    // 10 frames before the one-shot and 1 after it make 11.
    EXPECT_NEAR(sound->time(), 11.0f / 60, 1e-4);  // the one-shot did not restart it
    ASSERT_EQ(sound->oneShots().size(), 1u);
    EXPECT_EQ(sound->oneShots()[0].clip->name(), "button");

    audio->Play("shup", Channel::Sound);  // again: from the beginning, as a new voice
    // Read before the next frame, so the rewind has to happen inside Play itself.
    EXPECT_EQ(sound->time(), 0);
    Frames(1);
    EXPECT_EQ(StartsOf("shup").size(), 2u);
}

TEST_F(Audio, MutedSoundSilencesOneShotsAndLeavesMusicAudible) {
    audio->PlayBG("LobbyMusic", Channel::Music);
    audio->OnOffSound(false);
    audio->PlayOneShot("button", Channel::Sound);
    Frames(1);
    ASSERT_EQ(StartsOf("button").size(), 1u);
    // A muted one-shot is still started, with its flag set, rather than dropped. That is why the
    // start count above is 1.
    EXPECT_TRUE(StartsOf("button")[0].muted);
    EXPECT_FALSE(StartsOf("LobbyMusic")[0].muted);
    EXPECT_FALSE(music->mute());

    audio->OnOffSound(true);
    audio->PlayOneShot("button", Channel::Sound);
    Frames(1);
    ASSERT_EQ(StartsOf("button").size(), 2u);
    EXPECT_FALSE(StartsOf("button")[1].muted);
}

TEST_F(Audio, MutedMusicPlaysOnSilentlyAndIsHeardFromWhereItIs) {
    // Muted before playback begins, so the flag must already be on the voice's first start.
    audio->OnOffMusic(false);
    audio->PlayBG("LobbyMusic", Channel::Music);
    Frames(30);
    ASSERT_EQ(StartsOf("LobbyMusic").size(), 1u);
    EXPECT_TRUE(StartsOf("LobbyMusic")[0].muted);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.5f, 1e-4);
    EXPECT_FALSE(sound->mute());

    audio->OnOffMusic(true);
    Frames(1);
    EXPECT_EQ(StartsOf("LobbyMusic").size(), 1u) << "switched on, not started again";
    ASSERT_FALSE(backend.volumes.empty());
    // The unmute arrives as a volume change on the voice that has been running since the start.
    EXPECT_EQ(backend.volumes.back().voice, StartsOf("LobbyMusic")[0].voice);
    EXPECT_FALSE(backend.volumes.back().muted);
    // The silent time counts: 30 muted frames and 1 audible frame put the music at 31/60 s.
    EXPECT_NEAR(music->time(), 0.5f + 1.0f / 60, 1e-4);
}

TEST_F(Audio, UnknownNamesLogNoAudioAndKeepTheChannelsClip) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<Log::Line> lines;
    };
    // Play logs the requested name before the failure, while the other two log just the failure.
    const Case cases[] = {
        {"Play", [&] { audio->Play("meow?", Channel::Sound); }, {{false, "meow?"}, {true, "No Audio"}}},
        {"PlayBG", [&] { audio->PlayBG("meow?", Channel::Sound); }, {{true, "No Audio"}}},
        {"PlayOneShot", [&] { audio->PlayOneShot("meow?", Channel::Sound); }, {{true, "No Audio"}}},
    };
    // Gives the channel a clip to lose. No frame is stepped below, so the clip cannot simply run
    // out between cases.
    audio->Play("shup", Channel::Sound);
    for (const Case& c : cases) {
        // A new capture for each case keeps its lines apart from those of the previous call.
        Log::Capture capture;
        c.call();
        EXPECT_EQ(capture.lines(), c.lines) << c.what;
        EXPECT_EQ(sound->clip()->name(), "shup") << c.what;
        EXPECT_TRUE(sound->isPlaying()) << c.what;
        EXPECT_TRUE(sound->oneShots().empty()) << c.what;
    }
}

TEST_F(Audio, PauseHoldsChannelsAndStopEndsThem) {
    audio->PlayBG("LobbyMusic", Channel::Music);
    audio->Play("shup", Channel::Sound);
    Frames(6);
    audio->OnOffPauseAll(true);
    Frames(6);
    EXPECT_TRUE(music->isPaused() && sound->isPaused());
    EXPECT_NEAR(music->time(), 6.0f / 60, 1e-4);

    audio->OnOffPauseChannel(Channel::Music, false);
    Frames(6);
    // Music ran 6 frames, stood still for 6 and ran 6 more, which gives 12 and not 18. Releasing
    // one channel leaves the other paused at 6.
    EXPECT_NEAR(music->time(), 12.0f / 60, 1e-4);
    EXPECT_TRUE(sound->isPaused());
    EXPECT_NEAR(sound->time(), 6.0f / 60, 1e-4);

    audio->StopChannel(Channel::Music);
    EXPECT_FALSE(music->isPlaying());
    audio->OnOffPauseAll(false);
    EXPECT_TRUE(sound->isPlaying());
    audio->StopAll();
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
