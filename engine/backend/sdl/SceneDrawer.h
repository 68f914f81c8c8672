#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/backend/sdl/QuadPainter.h"
#include "engine/core/Vector3.h"
#include "engine/render/TilemapRenderer.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextureCache;
struct Rect;

// The world through one camera: sprites, tile maps and particles in draw-list order (sorting layer, order,
// creation), each mapped world -> screen by the camera.
class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, TextureCache& textures)
        : renderer_(renderer), textures_(textures), painter_(renderer, &textures) {}

    // width x height is the drawing area in pixels, which the camera's screen covers.
    void Draw(const Camera& camera, const std::vector<Renderer*>& list, int width, int height);

private:
    // World point -> renderer pixel (y down), by the camera's affine map taken once per frame.
    SDL_FPoint ToPixel(Vector3 world) const;
    void DrawSprite(const SpriteRenderer& r);
    void DrawParticles(const ParticleSystem& p);
    void DrawTilemap(const TilemapRenderer& r, const Camera& camera);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    QuadPainter painter_;
    Vector3 origin_, axisX_, axisY_, axisZ_;
    float height_ = 0;
    std::vector<TileDraw> tiles_;  // reused: a full screen of tiles every frame
};

}  // namespace engine
