#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// A fresh world with a 1080 x 1920 screen, so canvas units are pixels unless a test says otherwise.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Platform::SetScreenSize(1080, 1920);
    }
    void TearDown() override { World::Reset(); }

    static Canvas* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* g = GameObject::Create(name);
        g->SetTransformType<RectTransform>();
        return g->AddComponent<Canvas>();
    }

    // An element placed by anchors; a point anchor unless min and max differ.
    static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pos, Vector2 size,
                                   Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* g = GameObject::Create(name, parent);
        auto* rt = g->SetTransformType<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // A box with its lower left corner at (x, y) of the parent's lower left corner.
    static RectTransform* MakeBox(const std::string& name, GameObject* parent, float x, float y, float w,
                                  float h) {
        return MakeRect(name, parent, {0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0});
    }
    static Image* MakeImage(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        return MakeBox(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
    }

    static void Frame() { FrameLoop::Step(1.0 / 60.0); }
    static void Frames(int n) { FrameLoop::StepFrames(n); }
    // Pointer at screen pixels, held or not, then one frame.
    static void Pointer(bool held, Vector2 p) {
        Input::SetPointer(held, p);
        Frame();
    }
    static void Tap(Vector2 p) {
        Pointer(true, p);
        Pointer(false, p);
    }
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

inline void ExpectRect(const Rect& actual, const Rect& expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.width, expected.width, tol);
    EXPECT_NEAR(actual.height, expected.height, tol);
}

}  // namespace uitest
