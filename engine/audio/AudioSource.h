#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class AudioClip;

// Plays a current clip, with one-shots mixed on top. The play position follows the scaled frame
// clock (times the pitch), counted from the frame after a play; a looping clip wraps, any other
// stops at its end and goes back to 0.
//   Stop      stops the current clip only; one-shots run on to their own end.
//   Pause     holds the current clip and the one-shots, and any one-shot started while paused,
//             until UnPause or Play. It is a state of the source, set even when nothing plays.
//   mute      silences both but is not a stop: clocks keep running and isPlaying stays true.
//   disabling the source (or its object) stops everything; enabling it with playOnAwake plays.
//   playing a disabled source logs an error and does nothing.
// Clips are not owned: they live in the resource cache (or with whoever made them), which must not
// be emptied while a source holds one.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    struct OneShot {
        const AudioClip* clip = nullptr;
        float volumeScale = 1;
        double remaining = 0;  // clip seconds left to play
        VoiceId voice = 0;
        int startFrame = 0;
    };

    AudioClip* clip() const { return clip_; }
    // A different clip stops the current one; Play starts the new one.
    void SetClip(AudioClip* clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // speed of the clock and the sound; not below 0
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The current clip from its start (again, if it is playing). Clears a pause.
    void Play();
    // Plays clip once over whatever plays, at the source's volume times volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // The current clip is playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return static_cast<float>(time_); }  // seconds into the current clip
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    VoiceId voice() const { return voice_; }  // the current clip's voice; 0 when stopped

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    void Advance(double dt);
    void Report(AudioBackend& backend) const;  // every playing voice, for a newly installed backend
    VoiceStart MakeStart(VoiceId voice, const AudioClip* clip, double offset, bool loop, float volume) const;
    void PostVolumes() const;
    bool CanPlay(const char* what) const;

    AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float pitch_ = 1;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    VoiceId voice_ = 0;
    int startFrame_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
