/*
 * Builds a WAV file in memory: a 44-byte header, then mono 16-bit samples. Put16 and Put32 emit
 * the low byte first, as RIFF needs, whatever the host's byte order.
 */
#include "tools/assetbake/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetbake {

namespace {

void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, static_cast<uint16_t>(v & 0xFFFF));
    Put16(s, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string WavWriter::Encode(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // Counts what follows this field: 36 more header bytes plus the samples.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 1);  // mono
    Put32(s, static_cast<uint32_t>(sampleRate));
    Put32(s, static_cast<uint32_t>(sampleRate) * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (float v : samples) {
        // Clamping first keeps loud samples from wrapping round; -1 becomes -32767.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(s, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return s;
}

}  // namespace assetbake
