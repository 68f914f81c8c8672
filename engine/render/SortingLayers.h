#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers in drawing order (later ones on top), from the project settings file
// "ProjectSettings/SortingLayers.json" in the resources folder: {"layers": ["Default", "Floor", ...]}.
// The file is read on first use; "Default" always exists (first, if the file leaves it out). A
// missing file leaves only "Default"; a malformed one logs one line and does the same.
class SortingLayers {
public:
    static const std::vector<std::string>& names();
    static int count() { return static_cast<int>(names().size()); }
    // Position in the drawing order, or -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

    // Replaces the layers (tests, tools); duplicates are dropped, "Default" is added if missing.
    static void SetLayers(std::vector<std::string> names);
    // Parses a settings text; false after an error line naming file and JSON path.
    static bool Parse(const std::string& text, const std::string& file, std::vector<std::string>& out);
    // Goes up whenever the list changes, so cached indexes know to look again.
    static uint32_t revision();

    // Logs "Unknown sorting layer" once per name until the next reset; true the first time.
    static bool ReportUnknown(std::string_view name);
};

}  // namespace engine
