/*
 * Draws the interface by walking the draw list of each root canvas and turning images and texts
 * into quads and fans for painter_. For one graphic, Draw sets the clip and the matrix, and the
 * drawing helpers then work in that element's own frame with y up. ToPixel joins matrix_, scale_
 * and height_ into the final pixel position, so all three must be set before a helper runs. The
 * clip is set on the renderer itself, where the painter's visibility test reads it back.
 */
#include "engine/backend/sdl/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Where a ray from the centre of r at angle degrees leaves r.
Vector2 OnBoundary(const Rect& r, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The nearer side wins: in a 200 by 100 rectangle at 45 degrees the vertical side is 141.4
    // away and the horizontal one 70.7, so the ray ends 50 right and 50 up of the centre. A
    // near-zero cosine or sine is skipped to avoid dividing by it; both cannot be near zero, so t
    // ends finite.
    float t = std::numeric_limits<float>::infinity();
    if (std::fabs(c) > 1e-6f) t = std::min(t, hw / std::fabs(c));
    if (std::fabs(s) > 1e-6f) t = std::min(t, hh / std::fabs(s));
    return r.center() + Vector2{c, s} * t;
}

}  // namespace

SDL_FPoint CanvasDrawer::ToPixel(Vector2 local) const {
    Vector2 p = matrix_.Apply(local);
    // The canvas has y up and the renderer y down: at height 1080 and scale 2, canvas point (10,
    // 20) becomes pixel (20, 1040).
    return {p.x * scale_, height_ - p.y * scale_};
}

bool CanvasDrawer::SetClip(bool clipped, const Rect& r) {
    if (!clipped) {
        // clipOn_ and clip_ mirror what the renderer holds, so a call is made only when something
        // changes.
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return true;
    }
    // Edges are rounded, not sizes, so two clips that share an edge also share its pixel. The flip
    // of y makes yMax the top row.
    const int x0 = static_cast<int>(std::lround(r.xMin() * scale_));
    const int x1 = static_cast<int>(std::lround(r.xMax() * scale_));
    const int y0 = static_cast<int>(std::lround(height_ - r.yMax() * scale_));
    const int y1 = static_cast<int>(std::lround(height_ - r.yMin() * scale_));
    // Returns before touching the renderer, so clipOn_ and clip_ still describe the clip in force.
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    if (!clipOn_ || !SDL_RectEquals(&rect, &clip_)) SDL_RenderSetClipRect(renderer_, &rect);
    clipOn_ = true;
    clip_ = rect;
    return true;
}

void CanvasDrawer::Draw(int, int height) {
    height_ = static_cast<float>(height);
    for (Canvas* canvas : Canvas::RootCanvases()) {
        scale_ = canvas->scaleFactor();
        for (const Ref<Graphic>& ref : canvas->drawList()) {
            Graphic* g = ref.get();
            if (!g || !g->drawn() || !g->isActiveAndEnabled()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Rect clip;
            // SetClip takes the rectangle by reference, so it reads what GetClipRect wrote
            // whichever argument is evaluated first.
            if (!SetClip(g->GetClipRect(clip), clip)) continue;
            matrix_ = rt->canvasMatrix();
            if (auto* image = dynamic_cast<Image*>(g))
                DrawImage(*image);
            else if (auto* text = dynamic_cast<Text*>(g))
                DrawText(*text);
        }
    }
    // Leaves the renderer unclipped for whatever is drawn next.
    SetClip(false, {});
}

void CanvasDrawer::DrawImage(const Image& image) {
    const Color color = image.finalColor();
    if (color.a <= 0) return;
    const Rect d = image.DrawRect();
    if (d.width <= 0 || d.height <= 0) return;
    if (!painter_.Visible(ToPixel({d.xMin(), d.yMax()}), ToPixel({d.xMax(), d.yMax()}),
                          ToPixel({d.xMin(), d.yMin()})))
        return;
    const Sprite* sprite = image.sprite();
    // Without a sprite the handle stays empty and the painter fills with the plain colour.
    const TextureCache::Handle tex =
        sprite && sprite->texture() ? textures_.Get(*sprite->texture()) : TextureCache::Handle{};
    if (sprite && !tex) return;  // a sprite that cannot show draws nothing, not a white box
    if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360)
        return DrawRadial(image, tex.texture, d);

    const Rect f = image.FilledRect();
    if (f.width <= 0 || f.height <= 0) return;
    SDL_FRect src{0, 0, 1, 1};
    if (sprite) {
        // The bar's cut, in the sprite's region: texture rows run down, the frame up.
        const Rect s = sprite->rect();
        // With the left quarter of a bar filled, u runs from 0 to 0.25, so a region 64 wide at x
        // 32 gives a source 16 wide at x 32. With only the lower half filled, v runs from 0.5 to
        // 1.
        const float u0 = (f.xMin() - d.xMin()) / d.width, u1 = (f.xMax() - d.xMin()) / d.width;
        const float v0 = 1 - (f.yMax() - d.yMin()) / d.height, v1 = 1 - (f.yMin() - d.yMin()) / d.height;
        src = {s.x + u0 * s.width, s.y + v0 * s.height, (u1 - u0) * s.width, (v1 - v0) * s.height};
    }
    painter_.Draw(tex, src, ToPixel({f.xMin(), f.yMax()}), ToPixel({f.xMax(), f.yMax()}),
                  ToPixel({f.xMin(), f.yMin()}), color);
}

void CanvasDrawer::DrawRadial(const Image& image, SDL_Texture* tex, const Rect& d) {
    const float sweep = image.RadialSweep();
    // The sweep is signed, and one near zero has no area to draw.
    if (std::fabs(sweep) < 1e-3f) return;
    const float start = image.RadialStartAngle(), end = start + sweep;

    // The sweep's edge follows the rectangle, so corners inside the sweep are points of the fan.
    std::vector<float> angles{start};
    // Angle of the top right corner seen from the centre, about 26.57 degrees for 200 by 100; the
    // other three follow by symmetry.
    const float corner = std::atan2(d.height, d.width) / kDegrees;
    // Start and end may lie outside 0 to 360, so each corner is tried at several whole turns. From
    // 90 with a sweep of -180, the corners found are 26.57 and -26.57. The strict comparison keeps
    // a corner that equals start or end from being added twice.
    for (int turn = -1; turn <= 2; ++turn)
        for (float a : {corner, 180 - corner, 180 + corner, 360 - corner}) {
            float x = a + 360.0f * static_cast<float>(turn);
            if (sweep > 0 ? (x > start && x < end) : (x < start && x > end)) angles.push_back(x);
        }
    // start stays first; the corners follow in the direction of the sweep, or the triangles would
    // overlap.
    std::sort(angles.begin() + 1, angles.end(),
              [sweep](float a, float b) { return sweep > 0 ? a < b : a > b; });
    angles.push_back(end);

    float tw = 1, th = 1;
    Rect s{0, 0, 1, 1};
    if (tex) {
        int w = 1, h = 1;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        tw = static_cast<float>(w), th = static_cast<float>(h);
        s = image.sprite()->rect();
    }
    // Fan coordinates run from 0 to 1 over the whole texture, so the sprite's region is divided by
    // the texture size.
    auto uv = [&](Vector2 p) {
        const float u = (p.x - d.xMin()) / d.width, v = 1 - (p.y - d.yMin()) / d.height;
        return SDL_FPoint{(s.x + u * s.width) / tw, (s.y + v * s.height) / th};
    };
    fan_.clear();
    fanUv_.clear();
    // The centre must come first: DrawFan joins each triangle to point 0.
    fan_.push_back(ToPixel(d.center()));
    fanUv_.push_back(uv(d.center()));
    for (float a : angles) {
        Vector2 p = OnBoundary(d, a);
        fan_.push_back(ToPixel(p));
        fanUv_.push_back(uv(p));
    }
    painter_.DrawFan(tex, fan_, fanUv_, image.finalColor());
}

void CanvasDrawer::DrawText(const Text& text) {
    if (!fonts_) return;
    const auto& lines = text.lines();
    if (lines.empty()) return;
    const std::string& font = text.font();
    const int size = text.fontSize();
    const float lineSkip = fonts_->LineHeight(font, size), ascent = fonts_->Ascent(font, size);
    // With top 0, height 30, line skip 24 and ascent 18, the baseline lies at -21.
    for (const TextLine& line : lines) {
        // Extra line spacing is shared above and below the glyphs.
        const float baseline = line.top - (line.height - lineSkip) * 0.5f - ascent;
        for (const TextSpan& span : line.spans) {
            const Color color = text.SpanColor(span);
            if (color.a <= 0) continue;
            float pen = span.x;
            // The loop has no step of its own; decoding moves pos on.
            for (size_t pos = 0; pos < span.text.size();) {
                const char32_t cp = DecodeUtf8(span.text, pos);
                // Copied, since a later GetGlyph may empty the cache; the texture is used before
                // that.
                const FontLibrary::Glyph g =
                    fonts_->GetGlyph(font, size, scale_, cp, QuadPainter::ToSdl(color));
                if (g.texture) {
                    // Bitmap pixels to text units: size 20 rendered at 40 pixels gives 0.5, which
                    // ToPixel undoes at scale 2.
                    const float k = static_cast<float>(size) / static_cast<float>(g.pixelSize);
                    const float x0 = pen + g.left * k, x1 = x0 + static_cast<float>(g.width) * k;
                    const float top = baseline + g.top * k, bottom = top - static_cast<float>(g.height) * k;
                    painter_.Draw({g.texture, false},
                                  {0, 0, static_cast<float>(g.width), static_cast<float>(g.height)},
                                  ToPixel({x0, top}), ToPixel({x1, top}), ToPixel({x0, bottom}),
                                  g.color || g.tinted ? Color::white().WithAlpha(color.a) : color);
                }
                // Moves on even when there is no texture, as for a space.
                pen += fonts_->Advance(font, size, cp);
            }
        }
    }
}

}  // namespace engine
