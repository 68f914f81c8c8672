#pragma once
#include <string>
#include <vector>

#include "engine/platform/LaunchOptions.h"

namespace engine {

// The runner's command line. A bad flag or value gives one error line; the runner prints it and
// exits with code 2.
class RunnerOptions {
public:
    struct Result {
        LaunchOptions options;
        bool help = false;
        std::string error;  // "" when the command line is good
    };

    // args excludes the program name. "--flag value" and "--flag=value" both work.
    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace engine
