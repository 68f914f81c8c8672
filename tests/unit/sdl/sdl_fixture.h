#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdltest {

using namespace engine;

// No display and no sound card: SDL's offscreen video and dummy audio, as on CI.
inline void UseVirtualDevices() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline bool Near(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// A file name of its own for each test process, as ctest runs tests side by side.
inline std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("purrade_sdl_" + std::to_string(getpid()) + "_" + name))
        .string();
}

inline std::string Show(Color c) {
    return c.ToHex();
}

constexpr Color kBackground{0.1f, 0.1f, 0.1f, 1};

// A 540 x 960 offscreen window with a camera 10 units tall (96 pixels per unit) over a dark
// background, and a canvas at half the reference scale (a canvas unit is half a pixel).
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseVirtualDevices();
        World::Reset();
        ASSERT_TRUE(backend.Open({})) << backend.error();
        ASSERT_EQ(backend.width(), 540);
        ASSERT_EQ(backend.height(), 960);
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetBackgroundColor(kBackground);
    }
    void TearDown() override {
        backend.Close();
        World::Reset();
    }

    // One frame, and what it drew.
    SdlBackend::Pixels Frame() {
        FrameLoop::Step(1.0 / 60.0);
        SdlBackend::Pixels px;
        EXPECT_TRUE(backend.ReadPixels(px));
        return px;
    }
    // The pixel under a world point.
    Color AtWorld(const SdlBackend::Pixels& px, Vector2 world) const {
        Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return px.At(static_cast<int>(s.x), px.height - 1 - static_cast<int>(s.y));
    }
    // The pixel under a canvas point (origin bottom left, 2 canvas units per pixel).
    static Color AtCanvas(const SdlBackend::Pixels& px, Vector2 canvas) {
        return px.At(static_cast<int>(canvas.x * 0.5f), px.height - 1 - static_cast<int>(canvas.y * 0.5f));
    }

    static Sprite* SolidSprite(Color c, float pixelsPerUnit = 10) {
        return Sprite::Create(Texture::Create(10, 10, c), {0, 0, 10, 10}, {0.5f, 0.5f}, pixelsPerUnit);
    }
    // 2 x 1 units, red on the left half and green on the right: shows which way a draw turned.
    static Sprite* TwoToneSprite() {
        Texture* t = Texture::Create(20, 10, Color::red());
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x) t->SetPixel(x, y, Color::green());
        return Sprite::Create(t, {0, 0, 20, 10}, {0.5f, 0.5f}, 10);
    }
    static SpriteRenderer* MakeSprite(const std::string& name, Sprite* sprite, Vector3 position = {},
                                      GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetLocalPosition(position);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }

    static Canvas* MakeCanvas() {
        GameObject* g = GameObject::Create("Canvas");
        g->SetTransformType<RectTransform>();
        return g->AddComponent<Canvas>();
    }
    // An element with its lower left corner at (x, y) of its parent's lower left, in canvas units.
    static RectTransform* MakeBox(const std::string& name, GameObject* parent, float x, float y, float w,
                                  float h) {
        GameObject* g = GameObject::Create(name, parent);
        auto* rt = g->SetTransformType<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }
    static Image* MakeImage(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                            Color color) {
        auto* img = MakeBox(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
        img->SetColor(color);
        return img;
    }

    SdlBackend backend;
    Camera* camera = nullptr;
};

}  // namespace sdltest
