/*
 * Runs the game from launch options to an exit code, stepping frames of one fixed length. Main
 * applies an optional input script and its seed, starts the recording, loads the first scene, then
 * steps until a quit or a frame limit and leaves the exit code and report to Finish. The seed is
 * settled before the recording starts, because the recorder is handed the current one. The
 * start-up hook and the list of loaded scenes are static, shared by all runners.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/backend/headless/RunRecorder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunReport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
HeadlessRunner::StartUpHook& StartUp() {
    static HeadlessRunner::StartUpHook hook;
    return hook;
}

// Every scene the run loaded, in order, so that the report of a long random run shows where it went.
struct ScenesLoaded {
    std::vector<std::string> names;
    // -1 while no scene listener is registered.
    int listener = -1;
};
ScenesLoaded& Loaded() {
    static ScenesLoaded s;
    return s;
}
}  // namespace

void HeadlessRunner::SetStartUp(StartUpHook hook) {
    StartUp() = std::move(hook);
}

void HeadlessRunner::StepFrame() {
    ++frame_;
    // Input goes in before the step, so the frame with this number already sees it.
    if (script_) script_->Apply(frame_);
    FrameLoop::Step(kFrameTime);
}

int HeadlessRunner::Run(int frames) {
    int ran = 0;
    // Checked between frames, so the frame in which a quit is requested still runs to its end.
    while (ran < frames && !Platform::quitRequested()) {
        StepFrame();
        ++ran;
    }
    return ran;
}

int HeadlessRunner::Main(const LaunchOptions& options) {
    HeadlessRunner runner;
    if (!options.script.empty()) {
        auto script = ScriptedInput::Load(options.script);
        if (!script) return kExitUsage;
        UseScriptSeed(options, *script);
        runner.SetScript(std::move(*script));
    }
    if (!StartRecord(options)) return kExitFailed;

    LoadStartScene(options);

    int exit = kExitOk;
    if (options.frames) {
        // The last frame is a quit, as closing the window is: the game's quit handlers run in it.
        runner.Run(*options.frames - 1);
        // With 10 frames asked for, nine run above and the tenth runs here with the quit pending.
        // With 0 neither part steps, and a run that has already quit gets no extra frame.
        if (*options.frames > 0 && !Platform::quitRequested()) {
            Platform::Quit();
            runner.StepFrame();
        }
    } else {
        runner.Run(kFrameGuard);
    }
    // Reaching the guard without a quit counts as a failure; a run with a given frame count is
    // exempt.
    if (!options.frames && !Platform::quitRequested()) {
        Log::Error("Headless run stopped after " + std::to_string(runner.frame()) + " frames without a quit");
        exit = kExitFailed;
    }

    return Finish(options, runner.frame(), exit);
}

void HeadlessRunner::UseScriptSeed(const LaunchOptions& options, const ScriptedInput& script) {
    // A seed from the launch options wins over the script's.
    if (options.seed || !script.seed()) return;
    Random::InitState(*script.seed());
    Log::Info("Random seed " + std::to_string(*script.seed()) + " from the script");
}

void HeadlessRunner::LoadStartScene(const LaunchOptions& options, const std::string& fallback) {
    const std::string start = options.scene.empty() ? "Logo" : options.scene;
    ScenesLoaded& loaded = Loaded();
    loaded.names.clear();
    // Registered before the load below so that the start scene is listed too, and only once, so
    // that names are not added twice.
    if (loaded.listener < 0)
        loaded.listener = SceneManager::AddSceneLoaded(
            [](Scene& scene, LoadSceneMode) { Loaded().names.push_back(scene.name()); });
    if (SceneManager::CanLoad(start)) {
        SceneManager::LoadSceneNow(start);
        // The hook runs only when the requested scene itself was loaded, not for the fallback or
        // the empty scene.
        if (StartUp()) StartUp()(start);
    } else if (!fallback.empty() && SceneManager::CanLoad(fallback)) {
        Log::Info("Start scene '" + start + "' cannot be loaded: starting '" + fallback + "'");
        SceneManager::LoadSceneNow(fallback);
    } else {
        Log::Error("Start scene '" + start + "' cannot be loaded: running an empty scene");
        SceneManager::SceneForNewObjects();
    }
}

bool HeadlessRunner::StartRecord(const LaunchOptions& options) {
    return options.record.empty() || RunRecorder::Start(options.record, Random::seed());
}

int HeadlessRunner::Finish(const LaunchOptions& options, int frames, int exit) {
    RunRecorder::Finish(frames);
    ScenesLoaded& loaded = Loaded();
    if (loaded.listener >= 0) SceneManager::RemoveSceneLoaded(loaded.listener);
    loaded.listener = -1;
    // A failure here or below changes the exit code but does not return, so the report is still
    // written.
    if (!Prefs::Save()) exit = kExitFailed;
    if (Platform::startFailed()) exit = kExitFailed;
    if (!options.report.empty()) {
        // Last, so the game's collectors have run and their error lines are counted.
        RunReport::AddCollector([frames] {
            RunReport::Set("scene", SceneManager::activeSceneName());
            RunReport::Set("frames", frames);
            RunReport::Set("seed", Random::seed());
            RunReport::Set("errors", Log::errorCount());
            // Removing the listener left the names in place, so they can still be read here.
            RunReport::Set("scenesLoaded", Loaded().names);
        });
        if (!RunReport::Write(options.report)) exit = kExitFailed;
    }
    return exit;
}

}  // namespace engine
