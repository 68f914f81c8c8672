#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/platform/LaunchOptions.h"

namespace engine {

// Deterministic stepping: fixed 1/60 s frames through the frame loop, input from a script, no
// window and no sound.
class HeadlessRunner {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    // A run without --frames ends when the game asks to quit; this guard (an hour of frames) ends
    // a run that never does, with an error.
    static constexpr int kFrameGuard = 60 * 60 * 60;

    // Exit codes of the runner.
    static constexpr int kExitOk = 0, kExitFailed = 1, kExitUsage = 2;

    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    // Feeds the input due for the next frame, then steps it.
    void StepFrame();
    // Steps until `frames` more frames have run or quitting was asked for; returns how many ran.
    int Run(int frames);
    int frame() const { return frame_; }  // frames run so far

    // The headless program after the options are applied: start scene, script, frames, then the
    // preferences are saved and the report written. Returns the exit code.
    static int Main(const LaunchOptions& options);

    // What every runner does around its frames. The start scene is options.scene, else "Logo";
    // when it cannot be loaded, fallback if given and loadable, else an empty scene. Once the
    // start scene is loaded, before its first frame, the start-up hook runs with its name.
    static void LoadStartScene(const LaunchOptions& options, const std::string& fallback = "");
    // The game's start-up for the scene a run begins in (the program binds it; none by default).
    using StartUpHook = std::function<void(const std::string& scene)>;
    static void SetStartUp(StartUpHook hook);
    // A recorded script's seed replaces the clock's when no --seed was given.
    static void UseScriptSeed(const LaunchOptions& options, const ScriptedInput& script);
    // Starts --record's recorder, if asked for; false after one error line.
    static bool StartRecord(const LaunchOptions& options);
    // Ends the record, saves the preferences and writes the report; returns exit, or kExitFailed if either
    // fails.
    static int Finish(const LaunchOptions& options, int frames, int exit);

private:
    std::optional<ScriptedInput> script_;
    int frame_ = 0;
};

}  // namespace engine
