#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/backend/sdl/QuadPainter.h"
#include "engine/core/Rect.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Canvas;
class FontLibrary;
class Image;
class Text;
class TextureCache;

// The interface over the world: every root canvas by sort order, its graphics back to front as
// the last layout listed them, clipped by their masks and faded by their canvas groups.
class CanvasDrawer {
public:
    CanvasDrawer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary* fonts)
        : renderer_(renderer), textures_(textures), fonts_(fonts), painter_(renderer, &textures) {}

    void Draw(int width, int height);

private:
    // A point of an element's own frame -> renderer pixel (y down).
    SDL_FPoint ToPixel(Vector2 local) const;
    void DrawImage(const Image& image);
    void DrawRadial(const Image& image, SDL_Texture* texture, const Rect& drawRect);
    void DrawText(const Text& text);
    // False when the clip leaves nothing to draw.
    bool SetClip(bool clipped, const Rect& canvasRect);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    FontLibrary* fonts_;  // null: texts are not drawn
    QuadPainter painter_;
    Affine2 matrix_;  // the element being drawn: its frame -> canvas
    float scale_ = 1, height_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_FPoint> fan_, fanUv_;
};

}  // namespace engine
