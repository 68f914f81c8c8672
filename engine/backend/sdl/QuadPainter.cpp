/*
 * Draws a quad given by three corners with the simplest SDL call that fits its shape. Draw folds
 * in a solid texture's colour, measures the two edges, and then chooses between a fill, a straight
 * copy, a turned copy and the triangles of Geometry. DrawFan goes straight to triangles, with
 * vertices_ and indices_ as buffers reused between calls. Tint, alpha and blend mode stay on an
 * SDL texture after a draw, so the textured paths set what they rely on each time.
 */
#include "engine/backend/sdl/QuadPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 Channel(float v) {
    // Clamped first, so out-of-range colours do not wrap in eight bits; 0.5 becomes 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void SetModulation(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// Shared by all painters and not owned: the vector must live until SetCapture changes or clears
// it.
std::vector<QuadPainter::Call>* gCapture = nullptr;

}  // namespace

void QuadPainter::SetCapture(std::vector<Call>* calls) {
    gCapture = calls;
}

SDL_Color QuadPainter::ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

bool QuadPainter::Visible(SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint bl) const {
    // The fourth corner of the parallelogram follows from the other three.
    const SDL_FPoint br{tr.x + bl.x - tl.x, tr.y + bl.y - tl.y};
    // Tests the bounding box, so a turned quad may count as visible when only its box reaches the
    // view; one that shows is not missed.
    const float x0 = std::min({tl.x, tr.x, bl.x, br.x}), x1 = std::max({tl.x, tr.x, bl.x, br.x});
    const float y0 = std::min({tl.y, tr.y, bl.y, br.y}), y1 = std::max({tl.y, tr.y, bl.y, br.y});
    if (x1 - x0 < 1e-4f || y1 - y0 < 1e-4f) return false;  // shrunk to nothing (a closed pop-up)
    SDL_Rect view{0, 0, 0, 0};
    // With the output size unknown, drawing is the safer answer.
    if (SDL_GetRendererOutputSize(renderer_, &view.w, &view.h) != 0) return true;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&view, &clip, &view)) return false;
    }
    // Strict comparisons: a quad that only touches the edge of the view is out of sight.
    return x1 > static_cast<float>(view.x) && x0 < static_cast<float>(view.x + view.w) &&
           y1 > static_cast<float>(view.y) && y0 < static_cast<float>(view.y + view.h);
}

void QuadPainter::Draw(const TextureCache::Handle& handle, const SDL_FRect& src, SDL_FPoint tl, SDL_FPoint tr,
                       SDL_FPoint bl, Color color) {
    SDL_Texture* texture = handle.texture;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Recorded before a solid texture's colour is multiplied in, so the call holds the tint alone.
    if (gCapture) gCapture->push_back({texture, src, tl, tr, bl, c, {}});
    if (handle.solid) {
        // A plain colour at any size: a fill, with no scaled copy (screen-sized, for a backdrop).
        const SDL_Color p = handle.colour;
        // Multiplies two channels on the 0 to 255 scale: 200 tinted by 128 gives 100.
        c = {static_cast<Uint8>(p.r * c.r / 255), static_cast<Uint8>(p.g * c.g / 255),
             static_cast<Uint8>(p.b * c.b / 255), static_cast<Uint8>(p.a * c.a / 255)};
        if (c.a == 0) return;
        texture = nullptr;
    }
    const float ux = tr.x - tl.x, uy = tr.y - tl.y;  // along the region's x
    const float vx = bl.x - tl.x, vy = bl.y - tl.y;  // down the region
    // The dot product of the edges over these lengths is the cosine of their angle; beyond 0.001,
    // about 0.06 degrees off square, the quad counts as sheared.
    const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    if (lu < 1e-4f || lv < 1e-4f) return;
    // Sheared: only triangles can draw it.
    if (std::fabs(ux * vx + uy * vy) > 1e-3f * lu * lv) return Geometry(texture, src, tl, tr, bl, c);

    // A rectangle: its size, its turn, and whether it is mirrored (down the region runs
    // counterclockwise of along it on a y-down screen).
    float angle = std::atan2(uy, ux) * 180.0f / kPi;
    // The sign of the cross product shows mirroring: edges (100, 0) and (0, 50) give 5000 and no
    // flip, while (100, 0) and (0, -50) give -5000 and a vertical flip.
    int flip = (ux * vy - uy * vx) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::fabs(std::fabs(angle) - 180.0f) < 0.01f) {
        // A half turn is a mirror on both axes, which the copy does without rotating.
        angle = 0;
        // For a left-right mirror, edges (-100, 0) and (0, 50) give a half turn and a vertical
        // flip; toggling both bits leaves just the horizontal flip.
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    } else if (std::fabs(angle) < 0.01f) {
        angle = 0;
    }
    // SDL turns a copy about the centre of its target, so the unturned rectangle is placed around
    // the quad's centre.
    const float cx = tl.x + (ux + vx) * 0.5f, cy = tl.y + (uy + vy) * 0.5f;
    const SDL_FRect dst{cx - lu * 0.5f, cy - lv * 0.5f, lu, lv};

    if (!texture) {
        // A filled rectangle cannot be turned, so triangles draw it.
        if (angle != 0) return Geometry(nullptr, src, tl, tr, bl, c);
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    // A region under half a pixel wide or high rounds to nothing.
    if (s.w <= 0 || s.h <= 0) return;
    if (angle == 0 && textures_) {
        const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
        // The tint is passed with full alpha, so a fading image can keep using the same copy. A
        // null result falls through to the ordinary copy below.
        if (SDL_Texture* p = textures_->Prepared(handle, s, flip, {c.r, c.g, c.b, 255}, w, h)) {
            // Mirrored, tinted and sized already: only the alpha is left to apply.
            SDL_SetTextureAlphaMod(p, c.a);
            SDL_SetTextureBlendMode(p,
                                    handle.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), w,
                             h};
            SDL_RenderCopy(renderer_, p, nullptr, &d);
            return;
        }
    }
    SetModulation(texture, c);
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        // An opaque image drawn opaque covers what is under it: a copy, not a blend.
        SDL_SetTextureBlendMode(texture,
                                handle.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (std::fabs(dst.w - static_cast<float>(s.w)) < 0.5f &&
            std::fabs(dst.h - static_cast<float>(s.h)) < 0.5f) {
            // Within half a pixel of its own size (a glyph, say): drawn pixel for pixel.
            const SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), s.w,
                             s.h};
            SDL_RenderCopy(renderer_, texture, &s, &d);
            return;
        }
        // A scaled copy keeps its fractional position and size.
        SDL_RenderCopyF(renderer_, texture, &s, &dst);
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The null centre means the middle of dst, matching how dst was built.
        SDL_RenderCopyExF(renderer_, texture, &s, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void QuadPainter::Geometry(SDL_Texture* texture, const SDL_FRect& src, SDL_FPoint tl, SDL_FPoint tr,
                           SDL_FPoint bl, SDL_Color c) {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        int w = 1, h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Texture pixels to the 0 to 1 range of vertices: x 64 in a texture 256 wide is 0.25.
        u0 = src.x / static_cast<float>(w), u1 = (src.x + src.w) / static_cast<float>(w);
        v0 = src.y / static_cast<float>(h), v1 = (src.y + src.h) / static_cast<float>(h);
        SetModulation(texture, {255, 255, 255, 255});  // the vertices carry the tint
    }
    const SDL_FPoint br{tr.x + bl.x - tl.x, tr.y + bl.y - tl.y};
    // Corners go around the quad, so the two triangles share the diagonal from top left to bottom
    // right.
    const SDL_Vertex v[4] = {{tl, c, {u0, v0}}, {tr, c, {u1, v0}}, {br, c, {u1, v1}}, {bl, c, {u0, v1}}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void QuadPainter::DrawFan(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                          const std::vector<SDL_FPoint>& uv, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || points.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    // A point without a matching uv entry gets (0, 0), so a short list is never read past its end.
    for (size_t i = 0; i < points.size(); ++i)
        vertices_.push_back({points[i], c, i < uv.size() ? uv[i] : SDL_FPoint{0, 0}});
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. The last point is not joined back to
    // point 1, so a full turn must repeat its first boundary point.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    // Copies the vertices, since the buffer is overwritten by the next fan.
    if (gCapture) gCapture->push_back({texture, {}, {}, {}, {}, c, vertices_});
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SetModulation(texture, {255, 255, 255, 255});
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
