#pragma once
#include <string>
#include <string_view>

namespace engine {

// File operations for data the player must not lose: saves, settings, run reports.
class SafeFile {
public:
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a
    // crash mid-write leaves the old file whole. Logs one error line and returns false on failure.
    static bool WriteAtomically(const std::string& path, std::string_view content);
    // Renames a file that cannot be read to `path` + ".corrupt" (or ".corrupt2", ... when that is
    // taken) so that it is kept for inspection and not overwritten. Returns the new name, "" on
    // failure.
    static std::string MoveAside(const std::string& path);
};

}  // namespace engine
