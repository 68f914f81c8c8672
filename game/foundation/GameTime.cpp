/*
 * Measures frame time from the engine clock at scale 1 or above and from real time below it, using
 * one shared mark, lastInterval.
 */
#include "game/foundation/GameTime.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(GameTime, "GameTime")

using engine::Time;

float GameTime::deltaTime() {
    if (Time::timeScale() >= 1) return Time::deltaTime();
    GameTime* clock = Instance();
    const float now = static_cast<float>(Time::realtimeSinceStartup());
    const float elapsed = now - clock->lastInterval;
    clock->lastInterval = now;
    return elapsed;
}

void GameTime::SetTimeScale(float timeScale) {
    Time::SetTimeScale(timeScale);
    // Moves the mark to now, so the first slowed reading does not include the time spent at normal
    // speed.
    Instance()->lastInterval = static_cast<float>(Time::realtimeSinceStartup());
}

bool GameTime::TimeCount(float& curTime, float ticTime) {
    if (curTime >= ticTime) {
        curTime = 0;
        return true;
    }
    curTime += deltaTime();
    return false;
}
