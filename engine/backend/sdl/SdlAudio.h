#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The sound of the audio state, through SDL2_mixer: each voice on a mixer channel (channels are
// added as needed), clips decoded once per file (WAV or Ogg). Without a sound device every event
// is still taken, and dropped.
//
// The mixer cannot change a playing channel's loop count, seek, or change pitch: a voice that
// starts part-way in plays the rest of its clip, and a voice that loops (from the start, or since
// its loop was switched on) is started over whenever its pass ends; pitch stays 1.
class SdlAudio final : public AudioBackend {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False, after one line, when no sound device opens; the backend then plays nothing.
    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    // Starts over the looping voices whose pass ended; once per frame.
    void Update();

    // What the mixer is doing with a voice, for tests and diagnostics.
    bool IsSounding(VoiceId voice) const;  // on a channel that plays (paused or not)
    bool IsPaused(VoiceId voice) const;
    int ChannelVolume(VoiceId voice) const;  // 0..128, or -1 when the voice has no channel
    size_t voiceCount() const { return voices_.size(); }

    void StartVoice(const VoiceStart& start) override;
    void StartOneShot(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void PauseVoice(VoiceId voice) override;
    void ResumeVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume, bool muted) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetListener(float volume, bool paused) override;

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // the clip, owned by the cache
        Mix_Chunk* tail = nullptr;   // the rest of it for a start part-way in, owned here
        bool loop = false;
        bool paused = false;
        float volume = 1;
        bool muted = false;
    };

    void Start(const VoiceStart& start, bool loop);
    Mix_Chunk* ChunkFor(const std::string& file);
    // Plays chunk on a free channel (or `channel`), adding channels when all are busy; -1 if none.
    int Play(Mix_Chunk* chunk, int loops, int channel = -1);
    void Apply(const Voice& v) const;  // volume and pause onto its channel
    void Forget(VoiceId voice);        // halts its channel and frees what it owns
    const Voice* Find(VoiceId voice) const;

    bool open_ = false;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
    int channels_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null remembers a file that failed
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> onChannel_;  // the voice each channel was last given
};

}  // namespace engine
