#pragma once
#include <optional>
#include <string>

// Reads and writes the save file.
class DataManager {
public:
    // Replaces the file atomically (a temporary file beside it, flushed, renamed over it), so a
    // crash mid-write leaves the last good file whole. False, with an error line, on failure.
    static bool SaveJsonData(const std::string& jsonData, const std::string& filepath);
    // The whole file; nothing when it cannot be read.
    static std::optional<std::string> LoadJsonData(const std::string& filepath);
    // Renames a file that cannot be used to `filepath`.corrupt-<date-time> so it is kept and not
    // overwritten. Returns the new name, "" on failure.
    static std::string MoveAside(const std::string& filepath);
    // Save files written since start-up, for the run report and the tests that count writes.
    static long long writeCount();
    // The same name for a copy, for a file that was used but will be overwritten with changes.
    // Returns the new name, "" on failure.
    static std::string CopyAside(const std::string& filepath);
};
