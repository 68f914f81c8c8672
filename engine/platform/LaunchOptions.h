#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How the program was started, as the runner parsed it from the command line. Game code and
// backends read the parts that are theirs (start scene, forced stage, autoplay, screenshot).
struct LaunchOptions {
    bool headless = false;
    std::string scene;  // start scene; "" for the normal start
    std::optional<int> stage;
    std::optional<int> frames;  // stop after this many frames
    std::string script;         // scripted input file
    bool autoplay = false;
    std::string screenshot;  // PNG of the last frame
    bool fullscreen = false;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string lang;      // "ko" or "en"; "" for the system's
    std::string report;    // JSON summary at exit
    std::string record;    // the run's input, written as a script
    bool verbose = false;  // the window's game prints its plain log lines too

    static const LaunchOptions& current();
    // Makes these the current options and hands their settings to the platform services: data
    // folder, language, the log (a file in the data folder for a window without --verbose), and the random
    // seed (from the clock when none is given, logged so the run can be replayed).
    static void Apply(LaunchOptions options);
};

}  // namespace engine
