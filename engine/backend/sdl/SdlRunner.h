#pragma once
#include "engine/platform/LaunchOptions.h"

namespace engine {

// The desktop program after the options are applied. In a window: real-time frames paced to
// the frame-rate target, sound, and the start scene ("Demo" stands in while "Logo" cannot be
// loaded). With --headless and --screenshot: the headless run, drawn in memory. Either way
// --screenshot saves the last frame. Returns the exit code; a window that cannot be opened is
// one line on stderr and code 1.
class SdlRunner {
public:
    static int Main(const LaunchOptions& options);
};

}  // namespace engine
