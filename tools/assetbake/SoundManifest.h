#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetbake/Diagnostics.h"

namespace assetbake {

struct ClipSpec {
    std::string path;   // under Audio/, without extension: "Sound/button", "Music/LobbyMusic"
    std::string where;  // manifest path, for errors found while synthesising
    float peak = 0.8f;  // the loudest sample after normalising
    nlohmann::ordered_json recipe;
};

// The sound recipes: {"sampleRate": 22050, "clips": {"Sound/button": {"recipe": "tone", ...}}}.
struct SoundManifest {
    int sampleRate = 22050;
    std::vector<ClipSpec> clips;

    // Checks the shape and the clip names (unique by name, since the game finds clips by name alone);
    // recipes themselves are checked when they are synthesised.
    static bool Parse(const std::string& text, Diagnostics& diag, SoundManifest& out);
};

}  // namespace assetbake
