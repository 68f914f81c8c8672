#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools/assetbake/Diagnostics.h"
#include "tools/assetbake/OutputFiles.h"
#include "tools/assetbake/SoundManifest.h"

namespace assetbake {

// The baker's two jobs, each from its manifest into an OutputFiles: sprite atlases and tilesets
// (resource path + ".png" and ".atlas.json"), and sound clips ("Audio/" + path + ".wav").
class Baker {
public:
    struct Counts {
        size_t atlases = 0, sprites = 0, clips = 0;
    };

    // Manifest files are named in error lines as given, so pass them as the author knows them.
    static bool BakeArt(const std::string& manifestFile, Diagnostics& diag, OutputFiles& out, Counts& counts);
    static bool BakeSounds(const std::string& manifestFile, Diagnostics& diag, OutputFiles& out,
                           Counts& counts);

    // One clip: synthesised, normalised to its peak and faded in and out over 2 ms against clicks.
    static bool SynthesiseClip(const ClipSpec& clip, int sampleRate, Diagnostics& diag,
                               std::vector<float>& out);
};

}  // namespace assetbake
