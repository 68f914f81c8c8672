/*
 * Holds one volume and one pause flag for all audio and passes changes on through the mixer's
 * queue. Setting a value it already has posts nothing, and a world reset restores the defaults
 * without posting.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(AudioListener, "AudioListener")

namespace {

struct State {
    float volume = 1;
    bool paused = false;
};

State& S() {
    // Never destroyed: sources torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

[[maybe_unused]] const bool kHooked = [] {
    World::AddResetHook([] { S() = State{}; });
    return true;
}();

}  // namespace

void AudioListener::TellBackend() {
    // The values are captured now because the event runs at a later flush, when the state may have
    // changed again.
    AudioMixer::Post([v = S().volume, p = S().paused](AudioBackend& b) { b.SetListener(v, p); });
}

float AudioListener::volume() {
    return S().volume;
}

void AudioListener::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (S().volume == volume) return;
    S().volume = volume;
    TellBackend();
}

bool AudioListener::pause() {
    return S().paused;
}

void AudioListener::SetPause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    TellBackend();
}

}  // namespace engine
