#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RunnerOptions.h"
#include "engine/platform/LaunchOptions.h"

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
    if (!parsed.options.headless) std::puts("No window backend in this build yet: running headless");
    return HeadlessRunner::Main(LaunchOptions::current());
}
