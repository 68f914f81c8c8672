#include "engine/platform/LaunchOptions.h"

#include <chrono>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace engine {

namespace {

LaunchOptions& Current() {
    static LaunchOptions o;
    return o;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { Current() = LaunchOptions{}; });
    return true;
}();

}  // namespace

const LaunchOptions& LaunchOptions::current() {
    return Current();
}

void LaunchOptions::Apply(LaunchOptions options) {
    Current() = std::move(options);
    const LaunchOptions& o = Current();
    if (!o.dataDir.empty()) Platform::SetDataPath(o.dataDir);
    if (!o.lang.empty()) Platform::SetLanguage(o.lang);
    // The window's game keeps its log in the data folder and prints errors only; headless runs
    // print every line, for the tests that read them.
    if (!o.headless && !o.verbose) {
        Log::SetEchoInfo(false);
        if (!Log::SetFile(Platform::dataPath() + "/purrade.log"))
            Log::Error("Can't open the log file in " + Platform::dataPath());
    }
    std::uint32_t seed =
        o.seed ? *o.seed
               : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Log::Info("Random seed " + std::to_string(seed));
}

}  // namespace engine
