#include "engine/backend/sdl/SdlRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/AudioMixer.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;
// A longer frame (a stall, a dragged window) counts as this much, so the game does not leap.
constexpr double kLongestFrame = 0.1;

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int WindowRun(const LaunchOptions& options, SdlBackend& backend) {
    std::optional<ScriptedInput> script;
    if (!options.script.empty()) {
        script = ScriptedInput::Load(options.script);
        if (!script) return HeadlessRunner::kExitUsage;
        HeadlessRunner::UseScriptSeed(options, *script);
    }
    if (!HeadlessRunner::StartRecord(options)) return HeadlessRunner::kExitFailed;
    // A recorded run steps the headless runner's fixed frames (paced to real time as ever), so
    // that its replay without a window steps the same game.
    const bool fixedFrames = !options.record.empty();

    SdlAudio audio;
    audio.Open();
    AudioMixer::SetBackend(&audio);
    HeadlessRunner::LoadStartScene(options, options.scene.empty() ? "Demo" : "");

    int exit = HeadlessRunner::kExitOk;
    int frame = 0;
    const double start = Now();
    double last = start, deadline = start;
    for (;;) {
        const double now = Now();
        const double delta =
            frame == 0 || fixedFrames ? HeadlessRunner::kFrameTime : std::min(now - last, kLongestFrame);
        last = now;
        ++frame;
        // The last frame of a --frames run is a quit, as closing the window is.
        if (options.frames && frame >= *options.frames) Platform::Quit();
        if (script) script->Apply(frame);
        if (fixedFrames)
            FrameLoop::Step(delta);
        else
            FrameLoop::Step(delta, now - start);
        audio.Update();

        const bool lastFrame = Platform::quitRequested();
        if (lastFrame && !options.screenshot.empty() && !backend.SaveScreenshot(options.screenshot))
            exit = HeadlessRunner::kExitFailed;
        backend.Present();
        if (lastFrame) break;

        // Sleep off what is left of this frame's share of a second.
        const int rate = fixedFrames                   ? kDefaultFrameRate
                         : Time::targetFrameRate() > 0 ? Time::targetFrameRate()
                                                       : kDefaultFrameRate;
        deadline += 1.0 / rate;
        const double after = Now();
        if (deadline < after - 1.0 / rate) deadline = after;  // fell behind: start counting again
        if (deadline > after) SDL_Delay(static_cast<Uint32>((deadline - after) * 1000.0));
    }

    AudioMixer::SetBackend(nullptr);
    audio.Close();
    return HeadlessRunner::Finish(options, frame, exit);
}

}  // namespace

int SdlRunner::Main(const LaunchOptions& options) {
#ifdef __GLIBC__
    // Decoded images and scaled copies come and go as screens change. glibc raises its mmap
    // threshold to the size of each such block freed, after which the next ones come from the
    // heap and their memory is never handed back; a fixed threshold keeps them mapped, so the
    // memory of art let go returns to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SdlBackend backend;
    SdlBackend::Options o;
    o.fullscreen = options.fullscreen;
    o.windowless = options.headless;
    if (o.windowless) {
        // The headless screen, so that a screenshot does not change what the run does.
        o.width = Platform::screenWidth();
        o.height = Platform::screenHeight();
    }
    // A run that only wants its screenshot may draw offscreen; any other wants to be seen.
    o.visible = options.screenshot.empty();
    if (!backend.Open(o)) {
        std::fprintf(stderr,
                     "purrade: %s (without a display, run with --headless, or set SDL_VIDEODRIVER=offscreen "
                     "to draw offscreen)\n",
                     backend.error().c_str());
        return HeadlessRunner::kExitFailed;
    }
    if (!options.headless) return WindowRun(options, backend);

    // Headless frames, drawn in memory: the surface keeps the last one.
    int exit = HeadlessRunner::Main(options);
    if (!options.screenshot.empty() && !backend.SaveScreenshot(options.screenshot) &&
        exit == HeadlessRunner::kExitOk)
        exit = HeadlessRunner::kExitFailed;
    return exit;
}

}  // namespace engine
