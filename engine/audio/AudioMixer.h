#pragma once
#include <cstddef>
#include <functional>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

// Drives the audio state: at the end of every frame it advances the clocks of the enabled sources
// by the scaled frame time (audio is game time here: a time scale of 0 holds the clocks, while a
// backend plays at real speed; the game keeps the scale at 1), then hands the installed backend the
// frame's events in order. With no backend, events are dropped and the state still runs.
class AudioMixer {
public:
    // Not owned: the backend must outlive its installation (World::Reset uninstalls it). A backend
    // installed mid-run is told the listener and every voice now playing at once; the one it
    // replaces is told nothing.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* backend();

    // The frame's audio work; the frame loop runs it at the end of each frame.
    static void Tick();
    // Hands the queued events to the backend now.
    static void Flush();

    static size_t sourceCount();  // enabled sources

private:
    friend class AudioSource;
    friend class AudioListener;
    static VoiceId NewVoice();
    static void Post(std::function<void(AudioBackend&)> event);
    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
};

}  // namespace engine
