// Peak memory of the game as a player meets it: the headless first-week journey (every runner
// invocation of tests/e2e/journey, on one data folder), and a lobby in an offscreen window on that
// journey's save, with the menu unfolded and every lobby window opened in turn. Each is the peak
// resident set of the runner processes, read from wait4 (which covers a process and every
// descendant it waited for). Last line: "ratio rss_vs_128mb <value>", the larger peak over 128 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/MeanTimeReporter.h"

namespace fs = std::filesystem;

namespace {

constexpr double kBudgetBytes = 128.0 * 1024 * 1024;

const fs::path& Work() {
    static const fs::path work =
        fs::temp_directory_path() / ("purrade-journey-bench-" + std::to_string(getpid()));
    return work;
}

fs::path Runner() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "purrade";
}

struct Peaks {
    long journey = -1, lobbyWindow = -1;  // bytes
};
Peaks& Measured() {
    static Peaks p;
    return p;
}

// Runs argv with env added; the peak resident set of it and its waited-for descendants, in bytes,
// or -1 when it did not exit with 0.
long PeakOf(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss * 1024L;  // kilobytes on Linux
}

void HeadlessJourney(benchmark::State& state) {
    for (auto _ : state) {
        const long peak = PeakOf({"python3", PURRADE_SOURCE_DIR "/tests/e2e/journey/journey.py", "--purrade",
                                  Runner().string(), "--work", (Work() / "journey").string()},
                                 {});
        if (peak < 0) {
            state.SkipWithError("the headless journey failed (run tests/e2e/journey/journey.py to see why)");
            break;
        }
        Measured().journey = std::max(Measured().journey, peak);
    }
    state.counters["peak_MB"] = Measured().journey / 1048576.0;
}
BENCHMARK(HeadlessJourney)->Name("headless_journey")->Unit(benchmark::kSecond)->Iterations(1);

void LobbyWindow(benchmark::State& state) {
    const fs::path save = Work() / "journey" / "data";
    for (auto _ : state) {
        if (!fs::exists(save)) {
            state.SkipWithError("no journey save to open the lobby on");
            break;
        }
        const fs::path data = Work() / "lobby-data";
        fs::remove_all(data);
        fs::copy(save, data, fs::copy_options::recursive);
        const long peak =
            PeakOf({Runner().string(), "--scene", "Lobby", "--data-dir", data.string(), "--script",
                    PURRADE_SOURCE_DIR "/bench/data/lobby-everything-open.json", "--screenshot",
                    (Work() / "lobby.png").string(), "--report", (Work() / "lobby.json").string()},
                   {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        if (peak < 0) {
            state.SkipWithError("the windowed lobby run failed");
            break;
        }
        // A tap that missed its window would measure less than everything open.
        std::ifstream report(Work() / "lobby.json");
        const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
        if (text.find("\"errors\": 0,") == std::string::npos) {
            state.SkipWithError(("the lobby script met error lines: " + text).c_str());
            break;
        }
        Measured().lobbyWindow = std::max(Measured().lobbyWindow, peak);
    }
    state.counters["peak_MB"] = Measured().lobbyWindow / 1048576.0;
}
BENCHMARK(LobbyWindow)->Name("lobby_window_everything_open")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    MeanTimeReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) return 1;
    fs::remove_all(Work());
    const Peaks& p = Measured();
    if (p.journey < 0 || p.lobbyWindow < 0) {
        std::printf("nothing was measured\n");
        return 1;
    }
    std::printf("peak resident set: headless journey %.1f MB, windowed lobby with everything open %.1f MB\n",
                p.journey / 1048576.0, p.lobbyWindow / 1048576.0);
    std::printf("ratio rss_vs_128mb %.3f\n",
                static_cast<double>(std::max(p.journey, p.lobbyWindow)) / kBudgetBytes);
    return 0;
}
