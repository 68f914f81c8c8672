#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioFileInfo.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

// A sound by name: its shape and length, and the file a backend decodes it from. Loaded by
// Resources from "*.wav" and "*.ogg"; only the header is read here, never the samples.
class AudioClip : public Asset {
public:
    // A clip with no file, for tests and sounds made at run time.
    static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency,
                                             int channels);
    // Reads the header of a WAV or Ogg Vorbis file (told apart by their first bytes, not the extension).
    // A broken file logs one error line naming it and yields null.
    static std::unique_ptr<AudioClip> LoadFile(const std::string& file);

    float length() const { return length_; }  // seconds
    int channels() const { return info_.channels; }
    int frequency() const { return info_.frequency; }
    uint64_t samples() const { return info_.frames; }  // sample frames per channel
    const AudioFileInfo& info() const { return info_; }
    // The file on disk; empty for a clip made with Create.
    const std::string& file() const { return file_; }

private:
    AudioFileInfo info_;
    float length_ = 0;
    std::string file_;
};

// Authored as a resource path ("Audio/Sound/button"); null or "" for none.
template <>
struct FieldCodec<AudioClip*> {
    static bool Read(const Json& j, AudioClip*& out, ReadContext& ctx);
};

}  // namespace engine
