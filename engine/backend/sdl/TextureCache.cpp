/*
 * Finds or makes the SDL texture for an engine texture and, for the software renderer, cuts copies
 * from it that are ready to blit. Get looks a texture up by file path or by address, loading or
 * uploading on a miss; its handle is then what Prepared takes. Ages are counted in frames, so
 * BeginFrame has to run once per drawn frame, before the draws. Prepared copies are keyed by their
 * source's pointer, so a cached source is destroyed through Forget, which drops its copies first.
 * The pixel totals must change together with the maps they sum.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Allocated on first use and never deleted, so the hook can count at any point of static start-up
// or shutdown.
uint64_t& ResetCount() {
    static uint64_t& count = *new uint64_t(0);
    return count;
}

// The hook only counts and holds no cache, so caches may come and go without unregistering; Get
// compares the count with its own resets_.
[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { ++ResetCount(); });
    return true;
}();

// ARGB8888 is the window surfaces' order, so the software renderer's blits need no swizzle.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kMadePerFrame = 48;
constexpr uint64_t kIdleFrames = 120;
// The largest copy is therefore 2048 x 2048 = 4,194,304 pixels, half of kMaxPixels.
constexpr int kMaxSide = 2048;
constexpr size_t kMaxPixels = 8u << 20;  // 32 MB of prepared copies at most

bool OpaqueArgb(const void* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes and may exceed w * 4, so the row is found on a byte pointer before
        // the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

void Inspect(TextureCache::Handle& h, const void* argb, int pitch, int w, int height) {
    h.opaque = OpaqueArgb(argb, pitch, w, height);
    h.solid = w == 1 && height == 1;
    if (h.solid) {
        const Uint32 p = *static_cast<const Uint32*>(argb);
        // The casts keep the low byte of each shift: 0x80FF0000 gives red 255, green 0, blue 0,
        // alpha 128.
        h.colour = {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
                    static_cast<Uint8>(p >> 24)};
    }
}

// Erases the entries of map that hold something and were not used this frame or the last, least
// recently used first, while over() holds; drop frees what an entry holds first.
template <class Map, class Over, class Drop>
void DropIdlest(Map& map, uint64_t frame, Over over, Drop drop) {
    std::vector<typename Map::iterator> idle;
    // At frame 10 an entry used at 9 or 10 stays and one used at 8 may go. Entries with zero
    // pixels, such as failed files, are skipped: dropping them frees nothing and would cause
    // another decode.
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it->second.pixels && it->second.used + 1 < frame) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
    for (auto it : idle) {
        // Asked again before each drop, so no more goes than is needed. The saved iterators stay
        // valid because erasing from an unordered_map invalidates only the erased one.
        if (!over()) break;
        drop(it->second);
        map.erase(it);
    }
}

}  // namespace

// SDL_DestroyRenderer also frees the renderer's textures, so the cache has to be destroyed while
// its renderer still exists.
TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [file, f] : files_) Forget(f.handle.texture);
    files_.clear();
    filePixels_ = 0;
    ClearRuntime();
}

void TextureCache::ClearRuntime() {
    for (auto& [key, u] : runtime_) Forget(u.handle.texture);
    runtime_.clear();
}

void TextureCache::Forget(SDL_Texture* texture) {
    if (!texture) return;
    // Must come before the destroy: SDL may give a later texture the same address, and copies left
    // behind would then match it.
    ForgetCopies(texture);
    SDL_DestroyTexture(texture);
}

void TextureCache::ForgetCopies(SDL_Texture* texture) {
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        if (it->first.texture == texture) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // Subtracted for a null copy too, since Prepared counts the pixels whether or not the
            // copy could be made.
            preparedPixels_ -= it->second.pixels;
            it = prepared_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    // Multiplying between fields makes their order count, so 2 x 3 and 3 x 2 differ. Going through
    // unsigned keeps a negative value from spreading its sign over the upper bits.
    for (int v : {k.x, k.y, k.w, k.h, k.flip, static_cast<int>(k.tint), k.width, k.height})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

void TextureCache::BeginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // A budget of zero turns trimming off. The frame number has already moved on, so what the
    // previous frame drew counts as recent and stays, even if that leaves the total over budget.
    if (fileBudget_ && filePixels_ > fileBudget_) TrimFiles();
    // A copy left unused for two seconds or so is not part of what is on screen now.
    if (frame_ % 30 != 0) return;
    // An animating tint or size leaves a new key each frame; this sweep keeps those from piling
    // up.
    std::erase_if(asked_, [this](const auto& a) { return a.second + 1 < frame_; });
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        // With a sweep every 30 frames, a copy last used at frame 100 survives frame 210 (110
        // idle) and goes at 240 (140 idle).
        if (frame_ - it->second.used > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            preparedPixels_ -= it->second.pixels;
            it = prepared_.erase(it);
        } else {
            ++it;
        }
    }
}

bool TextureCache::MakeRoom(size_t pixels) {
    DropIdlest(
        prepared_, frame_, [&] { return preparedPixels_ + pixels > kMaxPixels; },
        [&](Copy& c) {
            if (c.texture) SDL_DestroyTexture(c.texture);
            preparedPixels_ -= c.pixels;
        });
    // False means the copies still in use fill the budget; idle ones may have been dropped all the
    // same.
    return preparedPixels_ + pixels <= kMaxPixels;
}

void TextureCache::TrimFiles() {
    // Decoded again when next drawn.
    DropIdlest(
        files_, frame_, [&] { return filePixels_ > fileBudget_; },
        [&](FileCopy& f) {
            // Takes the prepared copies cut from this file along with it.
            Forget(f.handle.texture);
            filePixels_ -= f.pixels;
        });
}

SDL_Texture* TextureCache::Prepared(const Handle& h, const SDL_Rect& src, int flip, SDL_Color tint, int width,
                                    int height) {
    if (!software_ || !h || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    // The tint's alpha is neither in the key nor in the copy, so draws differing only in alpha
    // share one copy.
    const Key key{h.texture,
                  src.x,
                  src.y,
                  src.w,
                  src.h,
                  flip,
                  static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b,
                  width,
                  height};
    if (auto it = prepared_.find(key); it != prepared_.end()) {
        // A copy that failed is found here too and returns null, so it is not attempted again
        // while it keeps being asked for.
        it->second.used = frame_;
        return it->second.texture;
    }
    // First asked for (this frame or before the last): wait and see whether it holds still.
    if (auto [it, fresh] = asked_.try_emplace(key, frame_); fresh || it->second + 1 < frame_) {
        // try_emplace leaves an existing entry's frame alone, so the test saw the earlier request.
        // First asked at frame 10, a key passes at 11, but at 12 it starts over.
        it->second = frame_;
        return nullptr;
    }
    if (madeThisFrame_ >= kMadePerFrame) return nullptr;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (pixels > kMaxPixels) return nullptr;
    // Once MakeRoom has failed, fullFrame_ spares the frame's later misses another scan and sort
    // of the whole map.
    if (preparedPixels_ + pixels > kMaxPixels && (fullFrame_ == frame_ || !MakeRoom(pixels))) {
        fullFrame_ = frame_;
        return nullptr;
    }
    asked_.erase(key);
    ++madeThisFrame_;
    Copy c;
    c.texture = MakeCopy(key, h.texture, h.opaque);
    c.used = frame_;
    c.pixels = pixels;
    preparedPixels_ += pixels;
    prepared_.emplace(key, c);
    return c.texture;
}

SDL_Texture* TextureCache::MakeCopy(const Key& k, SDL_Texture* source, bool opaque) {
    int sw = 0, sh = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &sw, &sh) != 0) return nullptr;
    SDL_Rect r{k.x, k.y, k.w, k.h};
    const SDL_Rect bounds{0, 0, sw, sh};
    // A region reaching past the texture is cut to the part inside, which is then stretched to the
    // full target size; with no overlap there is no copy.
    if (!SDL_IntersectRect(&r, &bounds, &r)) return nullptr;
    // The software renderer's lock hands out the texture's own pixels, whole and readable.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return nullptr;
    // The region, mirrored and tinted, at its own size.
    SDL_Surface* region = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, kFormat);
    if (!region) {
        SDL_UnlockTexture(source);
        return nullptr;
    }
    const Uint32 tr = k.tint >> 16 & 0xFF, tg = k.tint >> 8 & 0xFF, tb = k.tint & 0xFF;
    const bool tinted = (k.tint & 0xFFFFFF) != 0xFFFFFF;
    for (int y = 0; y < r.h; ++y) {
        // Mirroring reads from the far end: in a region 4 rows high, output row 0 comes from row
        // 3.
        const int sy = r.y + (k.flip & SDL_FLIP_VERTICAL ? r.h - 1 - y : y);
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(pixels) + sy * pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(region->pixels) + y * region->pitch);
        for (int x = 0; x < r.w; ++x) {
            Uint32 p = in[r.x + (k.flip & SDL_FLIP_HORIZONTAL ? r.w - 1 - x : x)];
            if (tinted) {
                // 255 leaves a channel as it is; a channel of 200 under a tint of 128 becomes 200
                // * 128 / 255 = 100. Alpha is carried over untouched.
                const Uint32 cr = (p >> 16 & 0xFF) * tr / 255, cg = (p >> 8 & 0xFF) * tg / 255,
                             cb = (p & 0xFF) * tb / 255;
                p = (p & 0xFF000000u) | cr << 16 | cg << 8 | cb;
            }
            out[x] = p;
        }
    }
    SDL_UnlockTexture(source);
    // Without scaling both names mean one surface, freed once below; with scaling the region is
    // freed as soon as it has been stretched.
    SDL_Surface* sized = region;
    if (r.w != k.width || r.h != k.height) {
        sized = SDL_CreateRGBSurfaceWithFormat(0, k.width, k.height, 32, kFormat);
        if (sized && SDL_SoftStretchLinear(region, nullptr, sized, nullptr) != 0) {
            SDL_FreeSurface(sized);
            sized = nullptr;
        }
        SDL_FreeSurface(region);
        if (!sized) return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, sized);
    SDL_FreeSurface(sized);
    if (!t) return nullptr;
    Prepare(t);
    // Mirroring, tinting and scaling keep an opaque source opaque, so the copy can skip the
    // blending that Prepare switched on.
    if (opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

// Takes ownership of image and frees it on every path, failures included.
TextureCache::Handle TextureCache::Make(SDL_Surface* image) {
    // The software renderer's textures take the pixels converted on their way in, so a large
    // image is in memory twice while it loads, not three times. Indexed images have no such
    // conversion, and the other renderers' textures are made from an ARGB copy.
    if (image->format->format != kFormat &&
        (!software_ || SDL_ISPIXELFORMAT_INDEXED(image->format->format))) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, kFormat, 0);
        SDL_FreeSurface(image);
        if (!argb) return {};
        image = argb;
    }
    Handle h;
    if (software_) {
        // Streaming access is what lets MakeCopy lock the texture later.
        h.texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STREAMING, image->w, image->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (h.texture && SDL_LockTexture(h.texture, nullptr, &pixels, &pitch) == 0) {
            const bool ok = SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels,
                                              image->pitch, kFormat, pixels, pitch) == 0;
            // Has to happen before the unlock, while the converted pixels can still be read.
            if (ok) Inspect(h, pixels, pitch, image->w, image->h);
            SDL_UnlockTexture(h.texture);
            if (!ok) {
                SDL_DestroyTexture(h.texture);
                h.texture = nullptr;
            }
        } else if (h.texture) {
            SDL_DestroyTexture(h.texture);
            h.texture = nullptr;
        }
    } else {
        h.texture = SDL_CreateTextureFromSurface(renderer_, image);
        // The image is ARGB by now, converted above if it was not, as Inspect requires.
        if (h.texture) Inspect(h, image->pixels, image->pitch, image->w, image->h);
    }
    if (h.texture) Prepare(h.texture);
    SDL_FreeSurface(image);
    return h;
}

void TextureCache::Prepare(SDL_Texture* t) const {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

TextureCache::Handle TextureCache::Get(const Texture& texture) {
    if (!texture.file().empty()) {
        auto it = files_.find(texture.file());
        // A failed load is stored as well, with an empty handle and zero pixels, so a bad file is
        // decoded and logged once rather than at every draw.
        if (it == files_.end()) {
            FileCopy f;
            f.handle = Load(texture.file());
            if (int w = 0, h = 0;
                f.handle && SDL_QueryTexture(f.handle.texture, nullptr, nullptr, &w, &h) == 0)
                f.pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
            filePixels_ += f.pixels;
            it = files_.emplace(texture.file(), f).first;
        }
        it->second.used = frame_;
        return it->second.handle;
    }
    if (!texture.hasPixels()) return {};
    // The run-time copies go at the first run-time lookup after a reset, before the address lookup
    // could match a new texture to an old copy. Several resets in between cost one clearing.
    if (resets_ != ResetCount()) {
        ClearRuntime();
        resets_ = ResetCount();
    }
    auto it = runtime_.find(&texture);
    if (it == runtime_.end()) return Upload(texture, nullptr);
    RuntimeCopy& u = it->second;
    const bool sameSize = u.width == texture.width() && u.height == texture.height();
    if (u.revision == texture.revision() && sameSize) return u.handle;
    // Only a texture of the same size can take the new pixels in place; otherwise Upload makes a
    // new one.
    return Upload(texture, sameSize ? u.handle.texture : nullptr);
}

TextureCache::Handle TextureCache::Load(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    Handle h = loaded ? Make(loaded) : Handle{};
    if (!h) Log::Error("Cannot decode image " + file);
    return h;
}

TextureCache::Handle TextureCache::Upload(const Texture& texture, SDL_Texture* reuse) {
    RuntimeCopy& entry = runtime_[&texture];
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, kFormat);
    if (!argb) {
        runtime_.erase(&texture);
        return {};
    }
    const std::vector<uint8_t>& rgba = texture.pixels();
    // RGBA32 names the byte order in memory on any endianness; the source rows are tightly packed,
    // 4 bytes a pixel.
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, rgba.data(),
                      texture.width() * 4, kFormat, argb->pixels, argb->pitch);
    if (reuse) {
        // Same size: new pixels into the same texture; its prepared copies are out of date.
        SDL_UpdateTexture(reuse, nullptr, argb->pixels, argb->pitch);
        // New pixels may have gained or lost transparency, so the flags are worked out again.
        Inspect(entry.handle, argb->pixels, argb->pitch, argb->w, argb->h);
        ForgetCopies(reuse);
        SDL_FreeSurface(argb);
    } else {
        // Does nothing for a new entry, whose handle is still empty.
        Forget(entry.handle.texture);
        entry.handle = Make(argb);
        if (!entry.handle) {
            runtime_.erase(&texture);
            return {};
        }
    }
    // Recorded only after success; a failed Make erases the entry, so the next Get tries again.
    entry.revision = texture.revision();
    entry.width = texture.width();
    entry.height = texture.height();
    return entry.handle;
}

}  // namespace engine
