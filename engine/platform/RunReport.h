#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON summary a run leaves behind (--report). The runner adds the scene, frame and error
// counts; the game adds its own entries, either at once or from a collector run just before the
// file is written.
class RunReport {
public:
    static void Set(const std::string& key, nlohmann::json value);
    static void AddCollector(std::function<void()> collect);
    // Runs the collectors and returns the report.
    static nlohmann::json Collect();
    // Collects and writes the report atomically, making its folder if needed; false (after an
    // error line) on failure.
    static bool Write(const std::string& path);
};

}  // namespace engine
