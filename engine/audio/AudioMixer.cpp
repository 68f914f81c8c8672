#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct State {
    AudioBackend* backend = nullptr;
    std::vector<std::function<void(AudioBackend&)>> queue;
    std::vector<AudioSource*> sources;  // in the order they were enabled
    VoiceId nextVoice = 1;
};

State& S() {
    // Never destroyed: sources torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

[[maybe_unused]] const bool kHooked = [] {
    FrameLoop::AddHook(FramePhase::EndOfFrame, [] { AudioMixer::Tick(); });
    World::AddResetHook([] {
        auto& s = S();
        s.backend = nullptr;
        s.queue.clear();
        s.nextVoice = 1;
    });
    return true;
}();

}  // namespace

void AudioMixer::SetBackend(AudioBackend* backend) {
    auto& s = S();
    s.queue.clear();
    s.backend = backend;
    if (!backend) return;
    backend->SetListener(AudioListener::volume(), AudioListener::pause());
    for (AudioSource* src : s.sources) src->Report(*backend);
}

AudioBackend* AudioMixer::backend() {
    return S().backend;
}

void AudioMixer::Tick() {
    auto& s = S();
    if (!AudioListener::pause()) {
        const double dt = Time::deltaTime();
        // Advancing only posts events; it never enables or disables a source.
        for (AudioSource* src : s.sources) src->Advance(dt);
    }
    Flush();
}

void AudioMixer::Flush() {
    auto& s = S();
    if (!s.backend) {
        s.queue.clear();
        return;
    }
    // Taken out first, so anything posted while the backend runs waits for the next flush.
    auto events = std::move(s.queue);
    s.queue.clear();
    for (auto& e : events) e(*s.backend);
}

size_t AudioMixer::sourceCount() {
    return S().sources.size();
}

VoiceId AudioMixer::NewVoice() {
    return S().nextVoice++;
}

void AudioMixer::Post(std::function<void(AudioBackend&)> event) {
    auto& s = S();
    if (s.backend) s.queue.push_back(std::move(event));
}

void AudioMixer::AddSource(AudioSource* source) {
    auto& v = S().sources;
    if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void AudioMixer::RemoveSource(AudioSource* source) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

}  // namespace engine
