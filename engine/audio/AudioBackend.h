#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// A playing sound: a source's current clip or one of its one-shots. Ids are never reused within a run.
using VoiceId = uint32_t;

struct VoiceStart {
    VoiceId voice = 0;
    uint64_t source = 0;  // instance id of the AudioSource, so a backend can group its voices
    const AudioClip* clip = nullptr;
    float offset = 0;  // seconds into the clip (non-zero when a backend is installed mid-play)
    bool loop = false;
    float volume = 1;  // the source's volume, times the one-shot's scale
    bool muted = false;
    float pitch = 1;
};

// What makes the sound. The mixer calls it once per frame, at the end of the frame, with what
// changed since the last frame, in the order it happened; nothing is installed in headless runs.
// A voice ends with StopVoice both when it is stopped and when its clip runs out, so a backend may
// get a stop for a voice that has already fallen silent. While the listener is paused, voices
// that start must start paused.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void StartVoice(const VoiceStart& start) = 0;    // a source's current clip
    virtual void StartOneShot(const VoiceStart& start) = 0;  // mixed on top, never loops
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void PauseVoice(VoiceId voice) = 0;
    virtual void ResumeVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume, bool muted) = 0;
    virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
    virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
    // The listener: a volume over everything, and a pause of everything.
    virtual void SetListener(float volume, bool paused) = 0;
};

}  // namespace engine
