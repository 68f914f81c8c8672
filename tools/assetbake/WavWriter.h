#pragma once
#include <string>
#include <vector>

namespace assetbake {

// Mono samples (-1..1, clipped beyond) as the bytes of a 16-bit PCM WAV file.
class WavWriter {
public:
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace assetbake
