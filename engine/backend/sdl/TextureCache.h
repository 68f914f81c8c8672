#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;

// The renderer's copies of engine textures. A file texture is decoded once per file with
// SDL2_image; a run-time texture is uploaded from its pixels, and again when its revision moves.
// Copies are kept in the renderer's own channel order, and images without transparency are
// marked, so that they are copied rather than blended.
//
// The software renderer is slow at tinting, scaling and mirroring while it draws, and fast at
// plain copies. For it the cache also makes prepared copies: a region of a texture mirrored,
// tinted and scaled to the size it is drawn at, kept while in use. One is made only for a draw
// asked for again the next frame, so a tint or size animating (new each frame) falls back to
// the renderer's own way instead of filling memory with copies seen once; a handful are made
// per frame, and over budget the copies idle longest make room. Its textures are streaming
// ones, whose pixels the software renderer keeps in memory and hands out on lock, so the copies
// are cut from the texture itself rather than from a second decoded image.
//
// File textures not drawn for a while are let go once the decoded files pass a budget, oldest
// first, so memory follows what the screens in use show instead of everything seen since start.
class TextureCache {
public:
    struct Handle {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully opaque
        bool solid = false;   // one pixel, of this colour
        SDL_Color colour{};
        explicit operator bool() const { return texture != nullptr; }
    };

    // software: the renderer draws in memory (unfiltered scaling, prepared copies).
    TextureCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Empty when the texture has nothing to show; a file that cannot be decoded logs one line.
    Handle Get(const Texture& texture);
    // Decoded file textures above this many pixels let go of those idle longest (one frame's
    // worth is always kept).
    void SetFileBudget(size_t pixels) { fileBudget_ = pixels; }
    // A prepared copy of src of a texture from Get, mirrored by flip (SDL_FLIP_* bits), its colour
    // times tint, width x height pixels; null when none is made (not the software renderer, or
    // this frame's share is used up).
    SDL_Texture* Prepared(const Handle& texture, const SDL_Rect& src, int flip, SDL_Color tint, int width,
                          int height);
    // Once per drawn frame: copies unused for a while go, and a few new ones may be made again.
    void BeginFrame();
    void Clear();
    size_t size() const { return files_.size() + runtime_.size(); }
    size_t filePixels() const { return filePixels_; }
    size_t preparedCount() const { return prepared_.size(); }

private:
    struct FileCopy {
        Handle handle;
        uint64_t used = 0;  // frame
        size_t pixels = 0;
    };
    struct RuntimeCopy {
        Handle handle;
        uint32_t revision = 0;
        int width = 0, height = 0;
    };
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h, flip;
        Uint32 tint;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null remembers a copy that could not be made
        uint64_t used = 0;               // frame
        size_t pixels = 0;
    };

    Handle Load(const std::string& file);
    Handle Make(SDL_Surface* image);  // frees image
    Handle Upload(const Texture& texture, SDL_Texture* reuse);
    SDL_Texture* MakeCopy(const Key& key, SDL_Texture* source, bool opaque);
    void TrimFiles();
    // Lets go of copies not drawn this frame or the last, oldest first, until pixels more fit.
    bool MakeRoom(size_t pixels);
    void Prepare(SDL_Texture* t) const;
    void Forget(SDL_Texture* texture);
    void ForgetCopies(SDL_Texture* texture);
    void ClearRuntime();

    SDL_Renderer* renderer_;
    bool software_;
    std::unordered_map<std::string, FileCopy> files_;  // an empty handle remembers a file that failed
    size_t filePixels_ = 0;
    size_t fileBudget_ = 0;  // 0: no budget
    // Run-time textures live until World::Reset, which may reuse their addresses: the cache
    // forgets them at every reset.
    std::unordered_map<const Texture*, RuntimeCopy> runtime_;
    uint64_t resets_ = 0;
    // Software renderer: the prepared copies.
    std::unordered_map<Key, Copy, KeyHash> prepared_;
    std::unordered_map<Key, uint64_t, KeyHash> asked_;  // draws without a copy yet: last frame asked
    uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
    uint64_t fullFrame_ = 0;  // the frame MakeRoom last found every copy in use
    size_t preparedPixels_ = 0;
};

}  // namespace engine
