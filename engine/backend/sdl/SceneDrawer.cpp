/*
 * Turns a list of renderers into textured quads as one camera sees them. Draw first samples the
 * camera's projection into an origin, three axis vectors and a height; the sprite, tile map and
 * particle paths share these through ToPixel, so they depend on Draw having set them. Each path
 * works out a source rectangle in texture pixels and the top-left, top-right and bottom-left
 * corners on screen, then passes both to the painter.
 */
#include "engine/backend/sdl/SceneDrawer.h"

#include <algorithm>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"

namespace engine {

namespace {

// Splits [lo, hi] into a nine-patch band: the two borders keep their size unless the span is too
// short for them, when they shrink alike.
void Band(float lo, float hi, float a, float b, float out[4]) {
    // With a span of 10 and borders 8 and 12, k is 0.5, so the borders become 4 and 6 and the
    // middle is empty. The a + b > 0 test keeps a negative span without borders from dividing by
    // zero.
    float span = hi - lo;
    if (a + b > span && a + b > 0) {
        float k = span / (a + b);
        a *= k;
        b *= k;
    }
    out[0] = lo, out[1] = lo + a, out[2] = hi - b, out[3] = hi;
}

}  // namespace

SDL_FPoint SceneDrawer::ToPixel(Vector3 p) const {
    // Combining the stored axes replaces a camera call for every corner. The camera's y grows
    // upwards, hence the subtraction from the height below.
    Vector3 s = origin_ + axisX_ * p.x + axisY_ * p.y + axisZ_ * p.z;
    return {s.x, height_ - s.y};
}

void SceneDrawer::Draw(const Camera& camera, const std::vector<Renderer*>& list, int, int height) {
    // The camera's projection is affine: three axes and an origin describe it.
    origin_ = camera.WorldToScreenPoint({0, 0, 0});
    // Each difference is the screen offset of one world unit: with the origin at (540, 960) and
    // (1, 0, 0) at (640, 960), axisX_ is (100, 0) and x = 2.5 lands 250 pixels to the right.
    axisX_ = camera.WorldToScreenPoint({1, 0, 0}) - origin_;
    axisY_ = camera.WorldToScreenPoint({0, 1, 0}) - origin_;
    axisZ_ = camera.WorldToScreenPoint({0, 0, 1}) - origin_;
    height_ = static_cast<float>(height);
    for (Renderer* r : list) {
        // A renderer of none of these three kinds, or a null entry, fails every cast and is
        // skipped.
        if (auto* s = dynamic_cast<SpriteRenderer*>(r))
            DrawSprite(*s);
        else if (auto* p = dynamic_cast<ParticleSystem*>(r))
            DrawParticles(*p);
        else if (auto* m = dynamic_cast<TilemapRenderer*>(r))
            DrawTilemap(*m, camera);
    }
}

void SceneDrawer::DrawTilemap(const TilemapRenderer& r, const Camera& camera) {
    tiles_.clear();
    r.CollectVisible(camera.worldViewRect(), tiles_);
    for (const TileDraw& d : tiles_) {
        if (!d.sprite || !d.sprite->texture()) continue;
        const TextureCache::Handle tex = textures_.Get(*d.sprite->texture());
        if (!tex) continue;
        // Where a corner of the tile image (s right, t down, 0..1) lands in the cell: Tiled flips
        // diagonally first, then across, then up and down.
        auto corner = [&](float s, float t) {
            // Diagonal plus X makes a clockwise quarter turn: (0, 0) goes to (1, 0), (1, 0) to (1,
            // 1), and (0, 1) to (0, 0).
            if (d.flags & kTileFlipDiagonal) std::swap(s, t);
            if (d.flags & kTileFlipX) s = 1 - s;
            if (d.flags & kTileFlipY) t = 1 - t;
            // t runs down but world y runs up, so t = 0 must give the cell's top edge.
            return ToPixel({d.rect.x + s * d.rect.width, d.rect.y + (1 - t) * d.rect.height, 0});
        };
        const Rect src = d.sprite->rect();
        painter_.Draw(tex, {src.x, src.y, src.width, src.height}, corner(0, 0), corner(1, 0), corner(0, 1),
                      d.color);
    }
}

void SceneDrawer::DrawSprite(const SpriteRenderer& r) {
    const Sprite* sprite = r.sprite();
    const Transform* t = r.transform();
    if (!sprite || !sprite->texture() || !t) return;

    // The object's local frame in world space.
    const Vector3 o = t->TransformPoint({0, 0, 0});
    const Vector3 ax = t->TransformPoint({1, 0, 0}) - o;
    const Vector3 ay = t->TransformPoint({0, 1, 0}) - o;
    const float fx = r.flipX() ? -1.0f : 1.0f, fy = r.flipY() ? -1.0f : 1.0f;
    // Flipping negates local coordinates, so the image mirrors about the local origin: x from -1
    // to 3 becomes -3 to 1.
    auto pixel = [&](float x, float y) { return ToPixel(o + ax * (x * fx) + ay * (y * fy)); };

    const bool nine = r.drawMode() != SpriteDrawMode::Simple && !sprite->border().empty();
    Rect b = sprite->bounds();
    // A Sliced sprite without borders still takes the renderer's size, but is drawn below as one
    // stretched quad.
    if (nine || r.drawMode() == SpriteDrawMode::Sliced) {
        Vector2 p = sprite->pivot(), size = r.size();
        // The pivot is a fraction of the size: pivot (0.5, 0) and size (4, 2) span x from -2 to 2
        // and y from 0 to 2.
        b = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    // Tested before the cache is asked, so a sprite out of view requests no texture.
    if (!painter_.Visible(pixel(b.xMin(), b.yMax()), pixel(b.xMax(), b.yMax()), pixel(b.xMin(), b.yMin())))
        return;
    const TextureCache::Handle tex = textures_.Get(*sprite->texture());
    if (!tex) return;

    const Rect src = sprite->rect();
    const Color color = r.color();
    if (!nine) {
        painter_.Draw(tex, {src.x, src.y, src.width, src.height}, pixel(b.xMin(), b.yMax()),
                      pixel(b.xMax(), b.yMax()), pixel(b.xMin(), b.yMin()), color);
        return;
    }

    // Sliced: nine pieces, borders at their size in units, the rest stretched.
    const SpriteBorder& border = sprite->border();
    const float ppu = sprite->pixelsPerUnit();
    const Vector2 pivot = sprite->pivot(), size = r.size();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float xs[4], ys[4], us[4], vs[4];
    // Borders are in texture pixels; 16 pixels at 32 pixels per unit are 0.5 units.
    Band(x0, x0 + size.x, border.left / ppu, border.right / ppu, xs);
    Band(y0, y0 + size.y, border.bottom / ppu, border.top / ppu, ys);
    Band(src.x, src.xMax(), border.left, border.right, us);
    // Texture rows run down: the bottom band of the sprite is the region's last rows.
    float rows[4];
    Band(src.y, src.yMax(), border.top, border.bottom, rows);
    // With 30 rows, top border 8 and bottom border 4, rows is 0, 8, 26, 30 and vs is 30, 26, 8, 0,
    // so the bottom piece starts at row 26 and is 4 high.
    vs[0] = rows[3], vs[1] = rows[2], vs[2] = rows[1], vs[3] = rows[0];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A side without a border, or a middle squeezed out by Band, leaves an empty piece.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            SDL_FRect piece{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            if (piece.w <= 0 || piece.h <= 0) continue;
            painter_.Draw(tex, piece, pixel(xs[i], ys[j + 1]), pixel(xs[i + 1], ys[j + 1]),
                          pixel(xs[i], ys[j]), color);
        }
}

void SceneDrawer::DrawParticles(const ParticleSystem& ps) {
    const Sprite* sprite = ps.settings().sprite;
    // Unlike sprites, particles are still drawn without a texture: the painter gets an empty
    // handle and a square of the particle's size.
    const TextureCache::Handle tex =
        sprite && sprite->texture() ? textures_.Get(*sprite->texture()) : TextureCache::Handle{};
    SDL_FRect src{0, 0, 1, 1};
    float w = 1, h = 1;  // the sprite's shape, its longer side across the particle's size
    if (tex) {
        const Rect r = sprite->rect();
        src = {r.x, r.y, r.width, r.height};
        float longest = std::max(r.width, r.height);
        // A 64 by 32 sprite gives w = 1 and h = 0.5, so a particle of size 2 covers 2 by 1 units.
        if (longest > 0) w = r.width / longest, h = r.height / longest;
    }
    for (const Particle& p : ps.particles()) {
        // The corners are offset along the world axes, so the quad itself is not rotated here.
        const Vector3 c = ps.WorldPosition(p);
        const float hw = p.size * w * 0.5f, hh = p.size * h * 0.5f;
        painter_.Draw(tex, src, ToPixel(c + Vector3{-hw, hh, 0}), ToPixel(c + Vector3{hw, hh, 0}),
                      ToPixel(c + Vector3{-hw, -hh, 0}), p.color);
    }
}

}  // namespace engine
