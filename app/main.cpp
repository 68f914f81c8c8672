#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RunnerOptions.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/StartUp.h"

int main(int argc, char** argv) {
    using namespace engine;
    std::vector<std::string> args(argv + 1, argv + argc);
    RunnerOptions::Result parsed = RunnerOptions::Parse(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "purrade: %s (see --help)\n", parsed.error.c_str());
        return HeadlessRunner::kExitUsage;
    }
    if (parsed.help) {
        std::fputs(RunnerOptions::Usage().c_str(), stdout);
        return HeadlessRunner::kExitOk;
    }

    LaunchOptions::Apply(parsed.options);
    const LaunchOptions& options = LaunchOptions::current();
    // Installed, the resources lie beside the program; in the build tree, in the source tree.
    if (std::string installed = Resources::InstalledRoot(PURRADE_INSTALLED_RESOURCES); !installed.empty()) {
        Resources::SetRoot(installed);
        Log::Info("Resources: " + installed);
    }
    // Scripted taps name interface objects; the event system knows where they are on screen.
    ScriptedInput::SetTapResolver(&EventSystem::ScreenPointOf);
    ScriptedInput::SetButtonResolver(&EventSystem::FocusablePoint);
    // A run started in any scene has the managers a start from the logo has.
    HeadlessRunner::SetStartUp(&StartUp::BeforeFirstFrame);
    // Headless runs need SDL only to draw a screenshot.
    if (options.headless && options.screenshot.empty()) return HeadlessRunner::Main(options);
    return SdlRunner::Main(options);
}
