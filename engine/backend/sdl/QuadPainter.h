#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Color.h"

namespace engine {

// Draws a region of a texture (or a plain colour) onto a parallelogram of the screen. The corners
// are where the region's top left, top right and bottom left land, in renderer pixels with y down.
// Upright rectangles are copies (of the cache's prepared copies when it has them; opaque images
// without blending); turned rectangles go through the renderer's turned copy, sheared ones
// through its triangles, so every transform a scene can hold draws right.
class QuadPainter {
public:
    // textures may be null: no prepared copies then.
    QuadPainter(SDL_Renderer* renderer, TextureCache* textures) : renderer_(renderer), textures_(textures) {}

    // src is in texture pixels; an empty texture draws a plain colour.
    void Draw(const TextureCache::Handle& texture, const SDL_FRect& src, SDL_FPoint topLeft,
              SDL_FPoint topRight, SDL_FPoint bottomLeft, Color color);
    // A triangle fan around points[0] (the centre), textured by uv (0..1 over the texture) or plain.
    void DrawFan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                 const std::vector<SDL_FPoint>& uv, Color color);

    static SDL_Color ToSdl(Color c);
    // Whether any of the parallelogram falls inside the renderer's output and clip. Drawers ask
    // before fetching a texture, so art that is only ever out of sight (a window slid away) is
    // neither drawn nor kept decoded.
    bool Visible(SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft) const;

    // What was asked of the painter, for a benchmark that replays the same draws with bare SDL
    // calls: a quad (texture region onto a parallelogram) or a fan (its vertices).
    struct Call {
        SDL_Texture* texture = nullptr;  // the original texture, not a prepared copy
        SDL_FRect src{};
        SDL_FPoint topLeft{}, topRight{}, bottomLeft{};
        SDL_Color color{};
        std::vector<SDL_Vertex> fan;  // set for fans
    };
    // Calls from every painter go here while set; null stops it.
    static void SetCapture(std::vector<Call>* calls);

private:
    void Geometry(SDL_Texture* texture, const SDL_FRect& src, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl,
                  SDL_Color color);

    SDL_Renderer* renderer_;
    TextureCache* textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
