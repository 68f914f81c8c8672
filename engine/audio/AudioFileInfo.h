#pragma once
#include <cstdint>
#include <istream>
#include <string>

namespace engine {

// What the header of a sound file tells: enough to know a clip's length and shape without decoding.
struct AudioFileInfo {
    enum class Encoding { Pcm, Float, Vorbis };
    Encoding encoding = Encoding::Pcm;
    int channels = 0;
    int frequency = 0;      // sample frames per second
    int bitsPerSample = 0;  // 0 for Vorbis
    uint64_t frames = 0;    // sample frames per channel

    double lengthSeconds() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// RIFF/WAVE: PCM 8, 16, 24 or 32 bit, or IEEE float 32 or 64 bit (plain or extensible format chunk).
// False, with a short reason, when the stream is not such a file or is cut short.
bool ReadWavInfo(std::istream& in, AudioFileInfo& out, std::string& reason);

// Ogg Vorbis: channels and rate from the identification header, the length from the granule position
// of the stream's last page. Only page headers are walked; page checksums are left to the decoder.
bool ReadOggVorbisInfo(std::istream& in, AudioFileInfo& out, std::string& reason);

}  // namespace engine
