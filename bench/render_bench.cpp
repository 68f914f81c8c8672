// Drawing one frame of a busy stage with SDL's software renderer in an offscreen 540 x 960 window:
// 300 sprites (a floor of opaque tiles, boxes and raised pieces on a second sorting layer, tinted,
// mirrored and turned cats and sparkles with transparency) under 100 interface elements (plain and
// textured panels, icons, bar and radial fills, texts in Latin and Hangul), against the 1/60 s
// budget; and the same frame against its floor: a bare SDL loop on the same renderer that copies the
// same textures to the same places (the draws our frame asked for, captured once), with none of our
// collecting, sorting, layout or caching. The last line is that side-by-side ratio.
#include <benchmark/benchmark.h>

#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/backend/sdl/QuadPainter.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Draws one generated scene through the engine's SDL backend, then replays the same draws as bare
// SDL calls, and reports how much slower the engine is. Both benchmarks open their own backend and
// then build the scene from the same seed, so they compare like with like. The bare one captures
// the calls of a single engine frame, turns them into ready-made SDL arguments, and times only the
// replay. Mean times reach main through the reporter, and the renderer's name through a global.
constexpr int kSprites = 300;
constexpr int kElements = 100;
constexpr double kFrame = 1.0 / 60;

// A fixed pseudo-random sequence, so every run draws the same screen.
struct Sequence {
    unsigned state = 12345;
    float Next() {
        // A linear congruential step that relies on unsigned arithmetic wrapping around.
        state = state * 1103515245u + 12345u;
        // Takes bits 8 to 23, because the lowest bits of such a generator repeat after short
        // periods. Both ends can occur: 0 gives 0 and 0xFFFF gives exactly 1, so Range can return
        // hi itself.
        return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Both anchors and the pivot are at zero, so x and y are the offset from the parent's zero corner,
// and the size delta is the full size because the anchors span nothing.
RectTransform* Element(GameObject* parent, float x, float y, float w, float h) {
    GameObject* g = GameObject::Create("Element", parent);
    auto* rt = g->SetTransformType<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

// All random values come from one sequence in order, so adding or removing a single draw from it
// changes every later position, size and colour, and results no longer compare with earlier ones.
void BuildScene() {
    World::Reset();
    Sequence rnd;
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetBackgroundColor({1, 0.96f, 0.88f, 1});

    Sprite* tile = Resources::Load<Sprite>("Demo/tile");
    Sprite* box = Resources::Load<Sprite>("Demo/box");
    Sprite* disc = Resources::Load<Sprite>("Demo/disc");
    Texture* runtime = Texture::Create(48, 48, Color::clear());
    // Fills a disc around pixel (24, 24) and leaves the rest transparent, so the cats need
    // blending. At x = 24, y = 3 is inside (441 < 484) and y = 2 is outside (484).
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 22 * 22)
                runtime->SetPixel(x, y, {1, 0.7f, 0.3f, 1});
    Sprite* cat = Sprite::Create(runtime, {0, 0, 48, 48}, {0.5f, 0.5f}, 80);
    int made = 0;
    // Counts each sprite in made, which the sparkle loop uses to stop, and returns the renderer so
    // the caller can tint, mirror or turn it.
    auto add = [&](Sprite* sprite, const char* layer, Vector3 p, float scale) {
        GameObject* g = GameObject::Create("Sprite");
        g->transform()->SetLocalPosition(p);
        g->transform()->SetLocalScale({scale, scale, 1});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layer);
        ++made;
        return r;
    };
    // A floor of 10 x 16 tiles, 0.5625 units (54 pixels) each, over the screen.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 10; ++col) {
            // The scale, about 0.879, shrinks a sprite 0.64 units wide to the 0.5625 spacing, so
            // neighbours meet. Column centres run from -2.53 to about 2.53.
            SpriteRenderer* r =
                add(tile, "Floor", {-2.53f + 0.5625f * col, -4.2f + 0.5625f * row, 0}, 0.5625f / 0.64f);
            if ((row + col) % 2) r->SetColor({0.85f, 0.95f, 0.85f, 1});
        }
    // Boxes and raised pieces.
    for (int i = 0; i < 60; ++i)
        add(box, "Target", {rnd.Range(-2.5f, 2.5f), rnd.Range(-4, 4.5f), 0}, rnd.Range(0.8f, 1));
    // Cats walking both ways, a few of them turning; sparkles.
    for (int i = 0; i < 50; ++i) {
        SpriteRenderer* r =
            add(cat, "Target", {rnd.Range(-2.5f, 2.5f), rnd.Range(-4, 4.5f), 0}, rnd.Range(0.9f, 1.2f));
        r->SetFlipX(i % 3 == 0);
        // Ten of the 50 cats are turned, by up to 30 degrees either way. Only these take an extra
        // value from the sequence.
        if (i % 5 == 0) r->transform()->SetLocalEulerAngles({0, 0, rnd.Range(-30, 30)});
    }
    // The floor, boxes and cats make 160 + 60 + 50 = 270 sprites, so 30 sparkles fill up the
    // total.
    while (made < kSprites) {
        SpriteRenderer* r = add(disc, "Target", {rnd.Range(-2.5f, 2.5f), rnd.Range(-4, 4.5f), 0}, 0.2f);
        r->SetColor({1, 0.85f, 0.4f, 0.7f});
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->SetTransformType<RectTransform>();
    canvas->AddComponent<Canvas>();
    Sprite* button = Resources::Load<Sprite>("Demo/button");
    Sprite* bar = Resources::Load<Sprite>("Demo/bar");
    const char* words[] = {"Stage 12", "고양이 기차", "<color=#e4572e>Best</color> 9,999", "상점 · Shop",
                           "Cats 24 / 30"};
    // The remainder picks the kind, which gives 20 elements of each of the five kinds, mixed in
    // drawing order.
    for (int i = 0; i < kElements; ++i) {
        GameObject* g;
        switch (i % 5) {
            case 0: {  // an icon
                g = Element(canvas, rnd.Range(0, 1000), rnd.Range(0, 1840), 80, 80)->gameObject();
                auto* img = g->AddComponent<Image>();
                img->SetSprite(disc);
                img->SetColor({rnd.Range(0.3f, 1), rnd.Range(0.3f, 1), rnd.Range(0.3f, 1), 1});
                break;
            }
            case 1: {  // a button or a plain panel
                g = Element(canvas, rnd.Range(0, 780), rnd.Range(0, 1800), 300, 100)->gameObject();
                auto* img = g->AddComponent<Image>();
                // i is 1, 6, 11 and so on here, so the odd values give ten textured buttons and
                // the even ones ten plain panels.
                if (i % 2) img->SetSprite(button);
                img->SetColor({rnd.Range(0.3f, 1), rnd.Range(0.3f, 1), rnd.Range(0.3f, 1), 1});
                break;
            }
            case 2: {  // a bar
                g = Element(canvas, rnd.Range(0, 680), rnd.Range(0, 1880), 400, 30)->gameObject();
                auto* img = g->AddComponent<Image>();
                img->SetSprite(bar);
                img->SetType(Image::Type::Filled);
                img->SetFillAmount(rnd.Next());
                break;
            }
            case 3: {  // a timer
                g = Element(canvas, rnd.Range(0, 960), rnd.Range(0, 1800), 120, 120)->gameObject();
                auto* img = g->AddComponent<Image>();
                img->SetSprite(disc);
                img->SetType(Image::Type::Filled);
                img->SetFillMethod(Image::FillMethod::Radial360);
                img->SetFillOrigin(Image::kRadialTop);
                img->SetFillAmount(rnd.Next());
                break;
            }
            default: {  // a label
                g = Element(canvas, rnd.Range(0, 700), rnd.Range(0, 1820), 380, 100)->gameObject();
                auto* t = g->AddComponent<Text>();
                // Labels have i = 4, 9, 14 and so on, so i / 5 counts them from 0 to 19 and each
                // of the five texts appears four times.
                t->SetText(words[(i / 5) % 5]);
                t->SetFontSize(static_cast<int>(rnd.Range(36, 64)));
                t->SetColor({0.2f, 0.15f, 0.1f, 1});
                t->SetAlignment(Alignment::MiddleCenter);
                break;
            }
        }
    }
    // Layout, glyphs and uploads happen in the first frame; the measured frames are the steady state.
    FrameLoop::Step(kFrame);
}

struct Measured {
    double secondsPerFrame = -1;
};
Measured gMeasured;
// Copied while the backend is open, because main prints it after the backend has been closed.
std::string gRenderer;

// The library may call this several times while it settles on an iteration count, so each call
// sets up and tears down everything itself. Only Draw and Present are timed.
void BM_DrawFrame(benchmark::State& state) {
    SdlBackend backend;
    if (!backend.Open({})) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    gRenderer = backend.rendererName();
    BuildScene();
    for (auto _ : state) {
        backend.Draw();
        backend.Present();  // the software renderer draws the queued frame here
    }
    backend.Close();
    World::Reset();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

// One bare SDL call per draw our frame made, worked out before the loop.
struct BareDraw {
    enum Kind { Fill, Copy, CopyEx, Geometry } kind;
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    // The fill colour when there is no texture, otherwise the tint and opacity applied to it.
    SDL_Color color;
    std::vector<SDL_Vertex> vertices;
};

// Returns one entry per call in the same order, since later draws cover earlier ones. A call is
// either a ready list of vertices or a parallelogram given by three corners.
std::vector<BareDraw> BareDraws(const std::vector<QuadPainter::Call>& calls) {
    std::vector<BareDraw> out;
    for (const QuadPainter::Call& c : calls) {
        BareDraw d{BareDraw::Copy, c.texture, {}, {}, 0, SDL_FLIP_NONE, c.color, {}};
        if (!c.fan.empty()) {
            d.kind = BareDraw::Geometry;
            d.vertices = c.fan;
            out.push_back(std::move(d));
            continue;
        }
        // u runs along the top edge and v down the left edge; the fourth corner is topRight + v.
        const float ux = c.topRight.x - c.topLeft.x, uy = c.topRight.y - c.topLeft.y;
        const float vx = c.bottomLeft.x - c.topLeft.x, vy = c.bottomLeft.y - c.topLeft.y;
        const float lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
        const float cx = c.topLeft.x + (ux + vx) * 0.5f, cy = c.topLeft.y + (uy + vy) * 0.5f;
        // SDL turns a rectangle around its centre, so dst is the unturned rectangle with the same
        // centre and side lengths. For topLeft (10, 20), u (0, 40) and v (-30, 0), the centre is
        // (-5, 40), dst is (-25, 25, 40, 30) and the angle is 90.
        d.dst = {cx - lu * 0.5f, cy - lv * 0.5f, lu, lv};
        d.src = {static_cast<int>(c.src.x), static_cast<int>(c.src.y), static_cast<int>(c.src.w),
                 static_cast<int>(c.src.h)};
        d.angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979;
        // A negative cross product means the quad is mirrored. One vertical flip covers both
        // directions, because the angle makes up the difference: a sideways mirror has u pointing
        // left, so its angle is 180, and a vertical flip turned by 180 degrees is a horizontal
        // flip.
        if (ux * vy - uy * vx < 0) d.flip = SDL_FLIP_VERTICAL;
        if (!c.texture) {
            d.kind = BareDraw::Fill;
        } else if (std::fabs(ux * vx + uy * vy) > 1e-3f * lu * lv) {
            // The edges are not at right angles (the cosine between them exceeds 0.001, about 0.06
            // degrees), which a turned rectangle cannot show, so the four corners go out as two
            // triangles.
            d.kind = BareDraw::Geometry;
            d.vertices = {{c.topLeft, c.color, {0, 0}},
                          {c.topRight, c.color, {1, 0}},
                          {{c.topRight.x + vx, c.topRight.y + vy}, c.color, {1, 1}},
                          {c.bottomLeft, c.color, {0, 1}}};
        } else if (std::fabs(d.angle) > 0.01 || d.flip != SDL_FLIP_NONE) {
            // Only quads that are turned by more than 0.01 degrees or mirrored need the costlier
            // call; the rest stay plain copies.
            d.kind = BareDraw::CopyEx;
        }
        out.push_back(std::move(d));
    }
    return out;
}

void BM_BareSdlFloor(benchmark::State& state) {
    SdlBackend backend;
    if (!backend.Open({})) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    BuildScene();
    std::vector<QuadPainter::Call> calls;
    // Records the calls of this one Draw. Capture has to be switched off again before calls goes
    // out of scope, because the painter is given its address.
    QuadPainter::SetCapture(&calls);
    backend.Draw();
    QuadPainter::SetCapture(nullptr);
    backend.Present();
    const std::vector<BareDraw> draws = BareDraws(calls);
    SDL_Renderer* r = backend.sdlRenderer();
    const Color bg = Camera::main() ? Camera::main()->backgroundColor() : Color::black();
    const SDL_Color clear = QuadPainter::ToSdl(bg);
    // Two triangles sharing the diagonal from corner 0 to corner 2, for corners listed in order
    // around the quad.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        // Fills change the renderer's draw colour, so the background colour has to be set again
        // for each frame.
        SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(r);
        for (const BareDraw& d : draws) {
            if (d.kind == BareDraw::Fill) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(r, &d.dst);
                continue;
            }
            if (d.texture) {
                // These settings stay with the texture, and draws with different tints can share
                // one, so they are set again for every draw.
                SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(d.texture, d.color.a);
            }
            switch (d.kind) {
                case BareDraw::Copy:
                    SDL_RenderCopyF(r, d.texture, &d.src, &d.dst);
                    break;
                case BareDraw::CopyEx:
                    SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.angle, nullptr, d.flip);
                    break;
                default:
                    // Geometry takes its tint from the vertex colours, so the texture's own
                    // modulation is set back to neutral.
                    if (d.texture)
                        SDL_SetTextureColorMod(d.texture, 255, 255, 255),
                            SDL_SetTextureAlphaMod(d.texture, 255);
                    // Four vertices are drawn as an indexed quad. Any other number goes without
                    // indices, so SDL reads every three vertices as a separate triangle.
                    if (d.vertices.size() == 4)
                        SDL_RenderGeometry(r, d.texture, d.vertices.data(), 4, kQuad, 6);
                    else
                        SDL_RenderGeometry(r, d.texture, d.vertices.data(),
                                           static_cast<int>(d.vertices.size()), nullptr, 0);
                    break;
            }
        }
        // Presenting is timed here as in BM_DrawFrame, so that the drawing SDL has queued counts
        // on both sides.
        SDL_RenderPresent(r);
    }
    state.counters["draws"] = static_cast<double>(draws.size());
    // The textures in draws belong to this renderer, so the backend stays open until the replay is
    // over.
    backend.Close();
    World::Reset();
}
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before any backend opens, since SDL reads the driver names when it starts up. The final
    // 1 replaces values already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetEcho(false);
    MeanTimeReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) return 1;
    gMeasured.secondsPerFrame = reporter.Of("BM_DrawFrame");
    if (gMeasured.secondsPerFrame < 0) {
        std::printf("no frame was measured\n");
        return 1;
    }
    std::printf("frame %.1f us with the %s renderer, %d sprites and %d interface elements\n",
                gMeasured.secondsPerFrame * 1e6, gRenderer.c_str(), kSprites, kElements);
    // 1 means the whole budget is used; a frame of 8.33 ms gives about 0.5.
    std::printf("ratio frame_budget %.4f\n", gMeasured.secondsPerFrame / kFrame);
    const double floor = reporter.Of("BM_BareSdlFloor");
    // Also keeps the division below from using zero. The frame figures are already printed by
    // then, but the exit code still reports failure.
    if (floor <= 0) {
        std::printf("the bare SDL loop was not measured\n");
        return 1;
    }
    std::printf("bare SDL loop %.1f us for the same draws\n", floor * 1e6);
    // 1.25 means the engine's frame takes a quarter longer than the bare calls.
    std::printf("ratio draw_vs_sdl_floor %.4f\n", gMeasured.secondsPerFrame / floor);
    std::fflush(stdout);
    return 0;
}
