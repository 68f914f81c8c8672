#pragma once

namespace engine {

// The frame clock. Scaled time stops at time scale 0; unscaled and real time do not.
class Time {
public:
    static float deltaTime() { return static_cast<float>(delta_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // The frame loop starts each frame with its unscaled length and the real clock's reading.
    static void BeginFrame(double unscaledDelta, double realtime);
    static void Reset();

private:
    static double delta_, unscaledDelta_, time_, unscaledTime_, realtime_;
    static float timeScale_;
    static int frameCount_, targetFrameRate_;
};

}  // namespace engine
