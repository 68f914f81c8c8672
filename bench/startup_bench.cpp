// A first start, headless and in process: from loading the logo scene to the title's start button
// going live, against the floor under it, loading only the tables and the profile. Every run
// starts cold: no scene, no cached resource, no save file. Last line:
// "ratio startup_vs_floor <value>".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "game/GameData/GameData.h"
#include "game/boot/TitleManager.h"
#include "game/profile/UserInfoManager.h"
#include "support/MeanTimeReporter.h"

using namespace engine;

namespace {

// Two benchmarks start each iteration with an untimed call to Cold, so neither gains from what an
// earlier run left behind. One steps frames until TitleLive holds; the other initialises the game
// data and the user info directly. Main reads both means from the reporter, and the frame count
// reaches it through StartupFrames.
constexpr int kFrameGuard = 3000;

const std::filesystem::path& Folder() {
    // The process id keeps runs going on at the same time in separate folders.
    static const auto folder =
        std::filesystem::temp_directory_path() / ("purrade-startup-bench-" + std::to_string(getpid()));
    return folder;
}

void Cold() {
    World::Reset();
    Resources::UnloadAll();
    std::filesystem::remove_all(Folder());
    // Set on every call, after the world reset and once the old folder is gone.
    Platform::SetDataPath(Folder().string());
}

// Frames stepped in the last start-up run.
int& StartupFrames() {
    static int frames = 0;
    return frames;
}

bool TitleLive() {
    const TitleManager* title = FindObjectOfType<TitleManager>();
    // A missing title or button counts as not live, so this can be polled from the first scene on.
    return title && title->btn && title->btn->IsInteractable();
}

void Startup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Cold();
        state.ResumeTiming();
        if (!SceneManager::LoadSceneNow("Logo")) {
            state.SkipWithError("no Logo scene");
            break;
        }
        int frames = 0;
        // The guard ends a stuck start after 3000 frames, 50 seconds of game time. The check is
        // repeated below because either condition can end the loop.
        while (!TitleLive() && frames < kFrameGuard) {
            FrameLoop::Step(1.0 / 60);
            ++frames;
        }
        if (!TitleLive()) {
            state.SkipWithError("the title's button never went live");
            break;
        }
        // Overwritten by each run, so main prints the last run's count, not a mean.
        StartupFrames() = frames;
    }
}
BENCHMARK(Startup)->Name("startup")->Unit(benchmark::kMillisecond);

void Floor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Cold();
        state.ResumeTiming();
        GameData* data = GameData::Instance();
        data->Init();
        // Checked before the profile is touched, so a failed load ends the benchmark with an
        // error.
        if (data->loadFailed()) {
            state.SkipWithError("the tables did not load");
            break;
        }
        UserInfoManager::Instance()->Init();
    }
}
BENCHMARK(Floor)->Name("tables_and_profile")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    MeanTimeReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) return 1;
    World::Reset();
    std::filesystem::remove_all(Folder());
    const double startup = reporter.Of("startup"), floor = reporter.Of("tables_and_profile");
    // Both means are needed: a filter that skips either benchmark ends here with exit code 1.
    if (startup < 0 || floor < 0) {
        std::printf("nothing was measured\n");
        return 1;
    }
    std::printf("start to a live title button: %.1f ms (%d frames of 1/60 s); tables and profile: %.2f ms\n",
                startup * 1e3, StartupFrames(), floor * 1e3);
    // Means of 0.25 s and 0.05 s would print 5.000.
    std::printf("ratio startup_vs_floor %.3f\n", startup / floor);
    return 0;
}
