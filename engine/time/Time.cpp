/*
 * Keeps the frame clock, advancing scaled and unscaled time side by side from one frame length.
 */
#include "engine/time/Time.h"

namespace engine {

double Time::delta_ = 0, Time::unscaledDelta_ = 0, Time::time_ = 0, Time::unscaledTime_ = 0,
       Time::realtime_ = 0;
float Time::timeScale_ = 1;
int Time::frameCount_ = 0, Time::targetFrameRate_ = -1;

void Time::BeginFrame(double unscaledDelta, double realtime) {
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    // The scale is read once per frame: 0.02 seconds at scale 0.5 adds 0.01 to time_.
    delta_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += delta_;
    realtime_ = realtime;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = realtime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = -1;
}

}  // namespace engine
