/*
 * Keeps the playback state of a source and mirrors it to the backend as events queued in the
 * mixer. Play and PlayOneShot each take a new voice id, by which later events address that sound.
 * While the source is enabled the mixer calls Advance on it at the end of a frame, unless the
 * listener is paused; that moves the clocks and ends whatever has run out, so playback state does
 * not depend on a backend. Report describes the current state directly to a newly installed one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource, "AudioSource")

namespace {
// Frame steps do not add up to a clip's length exactly; a clip that lasts a whole number of frames
// ends on its last frame, not one later.
constexpr double kEpsilon = 1e-6;
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("loop", &AudioSource::loop_);
    // Volume and pitch go through their setters so that authored values are clamped too; the plain
    // fields are written as they are.
    t.Property("volume", &AudioSource::SetVolume);
    t.Field("mute", &AudioSource::mute_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Property("pitch", &AudioSource::SetPitch);
}

AudioSource::~AudioSource() {
    // The mixer holds raw pointers, so none may outlive the source. Removing one that is no longer
    // listed does nothing.
    AudioMixer::RemoveSource(this);
}

void AudioSource::OnEnable() {
    AudioMixer::AddSource(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Stop leaves one-shots running, so they are ended separately here.
    for (const OneShot& s : oneShots_) AudioMixer::Post([v = s.voice](AudioBackend& b) { b.StopVoice(v); });
    oneShots_.clear();
    paused_ = false;
    AudioMixer::RemoveSource(this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_) AudioMixer::Post([v = voice_, loop](AudioBackend& b) { b.SetVoiceLoop(v, loop); });
}

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    PostVolumes();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    PostVolumes();
}

void AudioSource::SetPitch(float pitch) {
    pitch = std::max(pitch, 0.0f);
    if (pitch == pitch_) return;
    pitch_ = pitch;
    if (playing_) AudioMixer::Post([v = voice_, pitch](AudioBackend& b) { b.SetVoicePitch(v, pitch); });
    for (const OneShot& s : oneShots_)
        AudioMixer::Post([v = s.voice, pitch](AudioBackend& b) { b.SetVoicePitch(v, pitch); });
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Error(std::string("AudioSource: ") + what + " on a disabled source (" + gameObject()->name() + ")");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    // Stop comes before UnPause: with playing_ already false, UnPause resumes only the one-shots
    // and not the voice that was just stopped.
    Stop();
    UnPause();
    playing_ = true;
    time_ = 0;
    voice_ = AudioMixer::NewVoice();
    // Advance skips a sound in the frame it started, so a clip begun now is still at 0 when this
    // frame ends.
    startFrame_ = Time::frameCount();
    AudioMixer::Post([s = MakeStart(voice_, clip_, 0, loop_, volume_)](AudioBackend& b) { b.StartVoice(s); });
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("AudioSource: PlayOneShot with no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    volumeScale = std::max(volumeScale, 0.0f);
    OneShot shot{clip, volumeScale, clip->length(), AudioMixer::NewVoice(), Time::frameCount()};
    oneShots_.push_back(shot);
    AudioMixer::Post([s = MakeStart(shot.voice, clip, 0, false, volume_ * volumeScale)](AudioBackend& b) {
        b.StartOneShot(s);
    });
    // Events run in order, so the voice is started and then held at once, like the rest of a
    // paused source.
    if (paused_) AudioMixer::Post([v = shot.voice](AudioBackend& b) { b.PauseVoice(v); });
}

void AudioSource::Stop() {
    if (!playing_) return;
    // The id is captured by value because voice_ is cleared below, before the event runs.
    AudioMixer::Post([v = voice_](AudioBackend& b) { b.StopVoice(v); });
    playing_ = false;
    time_ = 0;
    voice_ = 0;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (playing_) AudioMixer::Post([v = voice_](AudioBackend& b) { b.PauseVoice(v); });
    for (const OneShot& s : oneShots_) AudioMixer::Post([v = s.voice](AudioBackend& b) { b.PauseVoice(v); });
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (playing_) AudioMixer::Post([v = voice_](AudioBackend& b) { b.ResumeVoice(v); });
    for (const OneShot& s : oneShots_) AudioMixer::Post([v = s.voice](AudioBackend& b) { b.ResumeVoice(v); });
}

void AudioSource::Advance(double dt) {
    if (paused_) return;
    // Clocks count clip seconds, so a 0.02 s frame at pitch 1.5 moves them by 0.03.
    const double step = dt * pitch_;
    const int frame = Time::frameCount();
    if (playing_ && startFrame_ != frame) {
        time_ += step;
        const double length = clip_ ? clip_->length() : 0.0;
        if (time_ + kEpsilon >= length) {
            // Whole lengths are taken off, so a long step can pass several loops: 5.1 in a 2 s
            // clip becomes 1.1. The tolerance can count a loop slightly early and give a tiny
            // negative time, which max lifts to 0. A looping clip of zero length stops instead of
            // dividing by zero.
            if (loop_ && length > 0)
                time_ = std::max(0.0, time_ - length * std::floor((time_ + kEpsilon) / length));
            else
                Stop();
        }
    }
    // The index moves on only when nothing is erased, since erasing shifts the next one-shot into
    // the same slot.
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& s = oneShots_[i];
        if (s.startFrame != frame) s.remaining -= step;
        if (s.startFrame != frame && s.remaining <= kEpsilon) {
            AudioMixer::Post([v = s.voice](AudioBackend& b) { b.StopVoice(v); });
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::Report(AudioBackend& backend) const {
    if (playing_) {
        backend.StartVoice(MakeStart(voice_, clip_, time_, loop_, volume_));
        if (paused_) backend.PauseVoice(voice_);
    }
    for (const OneShot& s : oneShots_) {
        // The offset is the part already played: a 3 s clip with 1.25 s remaining starts at 1.75
        // s.
        backend.StartOneShot(MakeStart(s.voice, s.clip, std::max(0.0, s.clip->length() - s.remaining), false,
                                       volume_ * s.volumeScale));
        if (paused_) backend.PauseVoice(s.voice);
    }
}

VoiceStart AudioSource::MakeStart(VoiceId voice, const AudioClip* clip, double offset, bool loop,
                                  float volume) const {
    VoiceStart s;
    s.voice = voice;
    s.source = instanceId();
    s.clip = clip;
    s.offset = static_cast<float>(offset);
    s.loop = loop;
    s.volume = volume;
    s.muted = mute_;
    s.pitch = pitch_;
    return s;
}

void AudioSource::PostVolumes() const {
    if (playing_)
        AudioMixer::Post(
            [v = voice_, vol = volume_, m = mute_](AudioBackend& b) { b.SetVoiceVolume(v, vol, m); });
    // Each one-shot keeps its own scale, so a source at 0.5 with a scale of 0.8 sends 0.4.
    for (const OneShot& s : oneShots_)
        AudioMixer::Post([v = s.voice, vol = volume_ * s.volumeScale, m = mute_](AudioBackend& b) {
            b.SetVoiceVolume(v, vol, m);
        });
}

}  // namespace engine
