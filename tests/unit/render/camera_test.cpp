/*
 * Checks how an orthographic camera maps between screen, viewport and world space, casts rays and
 * gets picked as the main one. Make places a camera in a world that the fixture resets around each
 * test, and expected points are worked out by hand from position, orthographic size and screen
 * shape. The screen size lives in Platform, outside the world, so the tests that depend on it set
 * it before converting points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class Cameras : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    static Camera* Make(const char* name, Vector3 pos, float size = 5) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->transform()->SetPosition(pos);
        c->SetOrthographicSize(size);
        return c;
    }
};

// Compares per axis within 1e-3, since screen coordinates in the thousands lose float precision on
// the way through a conversion.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(Cameras, ScreenCornersMapToTheViewEdgesForPortraitAndLandscape) {
    struct Case {
        int w, h;
        float halfWidth;  // size 5 times w / h
    };
    for (Case c : {Case{1080, 1920, 5 * 1080.0f / 1920}, Case{1920, 1080, 5 * 1920.0f / 1080}}) {
        Platform::SetScreenSize(c.w, c.h);
        Camera* cam = Make("cam", {2, 3, -10});
        // The size is half the view's height, so y spans 3 - 5 = -2 to 3 + 5 = 8 on both screens
        // while the half width goes from 2.8125 in portrait to about 8.89 in landscape.
        const float W = static_cast<float>(c.w), H = static_cast<float>(c.h), hw = c.halfWidth;
        // Screen z is the distance in front of the camera: 10 from a camera at z = -10 lands on
        // world z = 0.
        ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - hw, -2, 0}, "bottom left");
        ExpectNear(cam->ScreenToWorldPoint({W, H, 10}), {2 + hw, 8, 0}, "top right");
        ExpectNear(cam->ScreenToWorldPoint({0, H, 10}), {2 - hw, 8, 0}, "top left");
        ExpectNear(cam->ScreenToWorldPoint({W / 2, H / 2, 0}), {2, 3, -10}, "centre, camera plane");
        ExpectNear(cam->WorldToScreenPoint({2 + hw, -2, 0}), {W, 0, 10}, "bottom right back");
        ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {2 + hw, 8, 0}, "viewport top right");
        Rect view = cam->worldViewRect();
        EXPECT_NEAR(view.x, 2 - hw, 1e-4f);
        EXPECT_NEAR(view.height, 10, 1e-4f);
        EXPECT_NEAR(view.width, 2 * hw, 1e-4f);
        World::Reset();
    }
}

TEST_F(Cameras, ConversionsRoundTripAlsoWhenRotatedAndWithFixedAspect) {
    Platform::SetScreenSize(1080, 1920);
    Camera* cam = Make("cam", {-4, 7, -10}, 6.5f);
    cam->SetAspect(2);  // overrides the screen's shape
    // 6.5 * 2 = 13, so the top right corner is at (-4 + 13, 7 + 6.5).
    EXPECT_FLOAT_EQ(cam->halfWidth(), 13);
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {9, 13.5f, 0}, "fixed aspect corner");
    for (float angle : {0.0f, 30.0f}) {
        cam->transform()->SetLocalEulerAngles({0, 0, angle});
        for (Vector3 p : {Vector3{0, 0, 10}, Vector3{123, 1700, 3}, Vector3{1080, 960, 0.5f}}) {
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p, "screen -> world -> screen");
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, "world -> screen -> world");
        }
    }
    // Rotated 90 degrees, the screen's right edge looks along world +y.
    cam->ResetAspect();
    cam->transform()->SetLocalEulerAngles({0, 0, 90});
    // The half width is 6.5 * 0.5625 = 3.65625, and the turn moves that offset from x to y, giving
    // y = 10.65625.
    ExpectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {-4, 7 + 6.5f * 1080 / 1920, 0},
               "rotated right edge");
}

TEST_F(Cameras, ScreenPointToRayRunsAlongPlusZFromTheNearPlane) {
    Platform::SetScreenSize(1080, 1920);
    Camera* cam = Make("cam", {2, 3, -10});
    Vector3 target{2.5f, 1, 0};
    Vector3 screen = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay(screen);
    ExpectNear(ray.direction, {0, 0, 1}, "direction");
    ExpectNear(ray.origin, {2.5f, 1, -10 + cam->nearClipPlane()}, "origin");
    // The origin already sits one near distance past z = -10, so that distance comes off the 10
    // units to z = 0.
    ExpectNear(ray.GetPoint(10 - cam->nearClipPlane()), target, "reaches z = 0 under the point");
}

TEST_F(Cameras, MainIsTheFirstCreatedUsableMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first", {});
    Camera* second = Make("second", {});
    Camera* overlay = Make("overlay", {});
    overlay->SetIsMain(false);
    // The lower depth puts the overlay ahead in allCameras, yet main skips it because its main
    // flag is off.
    overlay->SetDepth(-1);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{overlay, first, second}));

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject()->SetActive(true);
    Destroy(first->gameObject());
    // A destroyed camera stops being main at once, before ProcessDestroyed runs.
    EXPECT_EQ(Camera::main(), second);
    World::ProcessDestroyed();
    second->SetIsMain(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
