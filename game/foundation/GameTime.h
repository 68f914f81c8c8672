#pragma once
#include "game/foundation/MonoSingleton.h"

// The game's clock. At normal speed it is the engine's frame time; in slowed or paused time it runs
// on real time, so countdowns built on it keep going while the world is slowed.
class GameTime : public MonoSingleton<GameTime> {
public:
    // Seconds of this frame. In slowed time each reading consumes the real time since the last one,
    // so a second reading in the same frame gives 0.
    static float deltaTime();
    static void SetTimeScale(float timeScale);
    // One stopwatch step: true (and curTime back to 0, the overshoot dropped) once curTime has
    // reached ticTime, else curTime advances by deltaTime.
    static bool TimeCount(float& curTime, float ticTime);

    // Real time since start-up at the last slow-time reading.
    float lastInterval = 0;
};
