#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the game. There is one, so its volume and pause are global settings, readable and
// settable without finding the component. Pausing holds every source's clock and the backend's
// sound; sources keep their isPlaying state.
class AudioListener : public Behaviour {
public:
    static float volume();  // 0..1, over every source
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);

private:
    static void TellBackend();
};

}  // namespace engine
