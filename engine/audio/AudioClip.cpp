/*
 * Turns the header of a sound file into an AudioClip and makes clips loadable by resource path. A
 * loader registered during static initialisation resolves the path to a file with one of the known
 * extensions and passes it to LoadFile, which picks a header parser by the first four bytes. The
 * JSON codec at the end asks Resources for a clip by path, while Create fills in the same fields
 * from plain numbers.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

const std::vector<std::string>& Extensions() {
    // Built on the first call, so the registration below can use it whatever order globals are
    // initialised in.
    static const std::vector<std::string> ext = {".wav", ".ogg"};
    return ext;
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>(Extensions(),
                                         [](const std::string& path) -> std::unique_ptr<AudioClip> {
                                             std::string file = Resources::FindFile(path, Extensions());
                                             if (file.empty())
                                                 return nullptr;  // Resources reports the missing path
                                             return AudioClip::LoadFile(file);
                                         });
    return true;
}();

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetIdentity("", std::move(name));
    clip->info_.encoding = AudioFileInfo::Encoding::Float;
    // A count or rate of zero or less falls back to mono and 44100 Hz, which keeps the frame count
    // below meaningful.
    clip->info_.channels = channels > 0 ? channels : 1;
    clip->info_.frequency = frequency > 0 ? frequency : 44100;
    clip->info_.bitsPerSample = 32;
    clip->length_ = lengthSeconds > 0 ? lengthSeconds : 0;
    // Worked out in double and rounded to the nearest frame: 0.5 s at 44100 Hz gives 22050.
    clip->info_.frames =
        static_cast<uint64_t>(std::llround(static_cast<double>(clip->length_) * clip->info_.frequency));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open audio file \"" + file + "\"");
        return nullptr;
    }
    char magic[4] = {};
    in.read(magic, sizeof magic);
    AudioFileInfo info;
    std::string reason;
    bool ok = false;
    // The parsers seek to absolute offsets themselves, so the four bytes already consumed need not
    // be put back.
    if (in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0)
        ok = ReadOggVorbisInfo(in, info, reason);
    else if (in.gcount() == 4 && std::memcmp(magic, "RIFF", 4) == 0)
        ok = ReadWavInfo(in, info, reason);
    else
        reason = "not a WAV or Ogg Vorbis file";
    if (!ok) {
        Log::Error("Broken audio file \"" + file + "\": " + reason);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetIdentity("", std::filesystem::path(file).stem().string());
    clip->info_ = info;
    clip->length_ = static_cast<float>(info.lengthSeconds());
    clip->file_ = file;
    return clip;
}

bool FieldCodec<AudioClip*>::Read(const Json& j, AudioClip*& out, ReadContext& ctx) {
    // Having no clip is a valid value, so this succeeds with null; only a wrong type or a path
    // that does not load is an error.
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) return ctx.Error("expected an audio clip path");
    const std::string& path = j.get_ref<const std::string&>();
    out = Resources::TryLoad<AudioClip>(path);
    if (!out) return ctx.Error("no audio clip \"" + path + "\"");
    return true;
}

}  // namespace engine
