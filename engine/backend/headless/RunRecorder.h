#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Writes a run's input as a script (ScriptedInput's format) that replays it: the seed first, then
// every frame's pointer, back-key and key edges and pointer moves as Input took them, time spent
// in the background, and the last frame as a quit. Each line goes to the file as it happens, and
// a fatal signal or std::terminate closes the list at the frame it struck, so a crash leaves the
// record up to the crash. One recorder at a time.
class RunRecorder {
public:
    // Starts recording into `path`; false after one error line when it cannot be written.
    static bool Start(const std::string& path, std::uint32_t seed);
    // Ends the list with a quit in `lastFrame` and closes the file.
    static void Finish(int lastFrame);
    static bool recording();
};

}  // namespace engine
