/*
 * Finds the shape and length of WAV and Ogg Vorbis sounds by walking the container, without
 * decoding samples. Each parser takes the stream's total size, then steps from chunk to chunk or
 * page to page by absolute offset, checking every declared size against that total before relying
 * on it. Fields are put together byte by byte as little-endian, so the host's byte order does not
 * matter. Failures return through Fail, which sets the reason; the output is meaningful only when
 * the result is true.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstring>

namespace engine {

namespace {

uint16_t U16(const unsigned char* p) {
    // Low byte first: the bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t U32(const unsigned char* p) {
    // Each byte is widened before the shift, because a top byte of 128 or more shifted by 24 would
    // not fit a signed int.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint64_t U64(const unsigned char* p) {
    return static_cast<uint64_t>(U32(p)) | static_cast<uint64_t>(U32(p + 4)) << 32;
}

uint64_t StreamSize(std::istream& in) {
    // A short read leaves the stream in a failed state, in which a seek would do nothing.
    in.clear();
    in.seekg(0, std::ios::end);
    std::streamoff n = in.tellg();
    // tellg gives -1 on failure, and such a stream is treated as empty.
    return n < 0 ? 0 : static_cast<uint64_t>(n);
}

bool ReadAt(std::istream& in, uint64_t offset, void* out, size_t n) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    return in.gcount() == static_cast<std::streamsize>(n);
}

bool Fail(std::string& reason, const char* why) {
    reason = why;
    return false;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool ReadWavInfo(std::istream& in, AudioFileInfo& out, std::string& reason) {
    const uint64_t size = StreamSize(in);
    unsigned char head[12];
    if (!ReadAt(in, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return Fail(reason, "not a RIFF/WAVE file");

    // The loop ends once both chunks are seen, in either order, so the frame count has to wait
    // until after it.
    bool haveFmt = false, haveData = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    uint64_t dataSize = 0;
    // Chunks may come in any order and unknown ones (LIST, fact, cue) are skipped.
    for (uint64_t pos = 12; !(haveFmt && haveData);) {
        unsigned char chunk[8];
        // Leftover bytes too few for a chunk header mean a truncated file; standing at or past the
        // end means the chunks simply ran out.
        if (pos + 8 > size || !ReadAt(in, pos, chunk, sizeof chunk)) {
            if (pos < size) return Fail(reason, "cut short");
            return Fail(reason, haveFmt ? "no data chunk" : "no fmt chunk");
        }
        const uint32_t chunkSize = U32(chunk + 4);
        const uint64_t body = pos + 8;
        // The sum is 64-bit, so a chunk size close to 4 GiB cannot wrap round and pass the check.
        if (body + chunkSize > size) return Fail(reason, "cut short");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return Fail(reason, "bad fmt chunk");
            // Zero-filled because the chunk may supply only 16 of these 40 bytes.
            unsigned char f[40] = {};
            if (!ReadAt(in, body, f, chunkSize < 40 ? chunkSize : 40)) return Fail(reason, "cut short");
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            bits = U16(f + 14);
            // The extensible form keeps the real format in the first two bytes of its sub-format GUID.
            if (format == kFormatExtensible && chunkSize >= 40) format = U16(f + 24);
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataSize = chunkSize;
            haveData = true;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next chunk starts at 20 + 5 + 1 = 26.
        pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }

    const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcm && !flt) return Fail(reason, "unsupported sample format");
    // Zero channels would also make the frame division below divide by zero.
    if (channels == 0 || rate == 0) return Fail(reason, "bad fmt chunk");

    out.encoding = pcm ? AudioFileInfo::Encoding::Pcm : AudioFileInfo::Encoding::Float;
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.bitsPerSample = bits;
    // 176400 bytes of 16-bit stereo make 176400 / (2 * 2) = 44100 frames; a partial frame at the
    // end is dropped by the integer division.
    out.frames = dataSize / (static_cast<uint64_t>(channels) * (bits / 8));
    return true;
}

bool ReadOggVorbisInfo(std::istream& in, AudioFileInfo& out, std::string& reason) {
    const uint64_t size = StreamSize(in);
    unsigned char magic[4];
    if (!ReadAt(in, 0, magic, sizeof magic) || std::memcmp(magic, "OggS", 4) != 0)
        return Fail(reason, "not an Ogg file");

    bool found = false;
    uint32_t serial = 0;
    int64_t lastGranule = 0;
    // Pages of other streams (a multiplexed file) are walked past; only the Vorbis stream's count.
    for (uint64_t pos = 0; pos < size;) {
        unsigned char page[27];
        if (pos + sizeof page > size || !ReadAt(in, pos, page, sizeof page)) return Fail(reason, "cut short");
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return Fail(reason, "bad page");
        const unsigned flags = page[5];
        const auto granule = static_cast<int64_t>(U64(page + 6));
        const uint32_t pageSerial = U32(page + 14);
        const unsigned segments = page[26];
        unsigned char lacing[255];
        if (!ReadAt(in, pos + sizeof page, lacing, segments)) return Fail(reason, "cut short");
        uint64_t payload = 0;
        // The lacing values are the segment lengths, so their sum is the page's payload, at most
        // 255 * 255 = 65025 bytes.
        for (unsigned i = 0; i < segments; ++i) payload += lacing[i];
        const uint64_t body = pos + sizeof page + segments;
        if (body + payload > size) return Fail(reason, "cut short");

        constexpr unsigned kBeginOfStream = 0x02;
        // Once a Vorbis stream is found no other is looked for, so the first one decides the
        // result. A first page of some other codec fails the test below and is walked past.
        if (!found && (flags & kBeginOfStream)) {
            // The first packet of a Vorbis stream is its 30-byte identification header.
            uint64_t first = 0;
            for (unsigned i = 0; i < segments; ++i) {
                // A packet continues through segments of 255 and ends at the first shorter one:
                // 255, 255, 10 is one packet of 520 bytes.
                first += lacing[i];
                if (lacing[i] < 255) break;
            }
            unsigned char id[30];
            if (first >= sizeof id && ReadAt(in, body, id, sizeof id) && id[0] == 1 &&
                std::memcmp(id + 1, "vorbis", 6) == 0) {
                const uint32_t version = U32(id + 7);
                const unsigned channels = id[11];
                const uint32_t rate = U32(id + 12);
                // The lowest bit of the last byte is the header's framing bit, which must be set.
                if (version != 0 || channels == 0 || rate == 0 || !(id[29] & 1))
                    return Fail(reason, "bad Vorbis header");
                out.channels = static_cast<int>(channels);
                out.frequency = static_cast<int>(rate);
                serial = pageSerial;
                found = true;
            }
        }
        // -1 marks a page on which no packet ends.
        if (found && pageSerial == serial && granule != -1) lastGranule = granule;
        pos = body + payload;
    }
    if (!found) return Fail(reason, "not an Ogg Vorbis stream");

    out.encoding = AudioFileInfo::Encoding::Vorbis;
    out.bitsPerSample = 0;
    // The granule position of a Vorbis page counts sample frames, so a last value of 88200 at
    // 44100 Hz is two seconds. With no positive position the length is 0.
    out.frames = lastGranule > 0 ? static_cast<uint64_t>(lastGranule) : 0;
    return true;
}

}  // namespace engine
