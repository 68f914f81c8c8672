/*
 * Tests the SDL backend where it meets the machine: opening with and without a video driver,
 * turning mouse, touch and stick input into engine terms, and running a whole scene. The driver is
 * chosen through an environment variable shared by the whole process, so it must be set before a
 * backend opens and put back by tests that spoil it. The input mappings are static functions,
 * checked against tables of cases with no backend open.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

// Restores the virtual devices after a test that takes them away.
class NoDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // SDL reads this when its video part starts, so it has to be set before the test body
        // opens a backend.
        setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    }
    void TearDown() override {
        UseVirtualDevices();
        World::Reset();
    }
};

TEST_F(NoDisplay, OpeningAWindowFailsWithAReasonAndTheRunnerExitsWithCodeOne) {
    SdlBackend backend;
    EXPECT_FALSE(backend.Open({}));
    EXPECT_FALSE(backend.isOpen());
    EXPECT_NE(backend.error().find("cannot open a window"), std::string::npos) << backend.error();

    LaunchOptions options;
    options.frames = 1;
    // Capture starts after the direct Open above, so the one-line count covers the runner's output
    // alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(SdlRunner::Main(options), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
}

TEST_F(NoDisplay, WindowlessDrawingNeedsNoVideoDriver) {
    SdlBackend backend;
    SdlBackend::Options o;
    o.windowless = true;
    o.width = 60;
    o.height = 80;
    ASSERT_TRUE(backend.Open(o)) << backend.error();
    EXPECT_EQ(backend.rendererName(), "software");
    EXPECT_EQ(Platform::screenWidth(), 60);
    // Nothing else is in the world, so the background fills the picture and its centre pixel (30,
    // 40) is enough to check.
    GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::green());
    FrameLoop::Step(1.0 / 60.0);
    SdlBackend::Pixels px;
    ASSERT_TRUE(backend.ReadPixels(px));
    EXPECT_EQ(px.width, 60);
    EXPECT_TRUE(Near(px.At(30, 40), Color::green()));
}

TEST(PointerMapping, WindowPointsLandOnScreenPixelsCountedFromTheBottom) {
    struct Case {
        const char* name;
        int x, y, windowW, windowH, pixelW, pixelH;
        Vector2 expected;
    };
    // The result is the centre of a pixel, with y turned over. At double density, 100 becomes
    // pixel 200, so x is 200.5 and y is 1920 - 200.5 = 1719.5. Points outside are held to the
    // border: -20 counts as 0, and 2000 as 959, giving y = 960 - 959.5 = 0.5.
    const Case cases[] = {
        {"top left pixel", 0, 0, 540, 960, 540, 960, {0.5f, 959.5f}},
        {"bottom right pixel", 539, 959, 540, 960, 540, 960, {539.5f, 0.5f}},
        {"double density", 100, 100, 540, 960, 1080, 1920, {200.5f, 1719.5f}},
        {"dragged outside the window", -20, 2000, 540, 960, 540, 960, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 p = SdlBackend::MouseToScreen(c.x, c.y, c.windowW, c.windowH, c.pixelW, c.pixelH);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
    // Touch comes as fractions of the window from the top left, with no half pixel added: 0.25 *
    // 540 = 135 and (1 - 0.25) * 960 = 720.
    Vector2 touch = SdlBackend::TouchToScreen(0.25f, 0.25f, 540, 960);
    EXPECT_FLOAT_EQ(touch.x, 135);
    EXPECT_FLOAT_EQ(touch.y, 720);
}

TEST(DemoScene, LoadsAndDrawsWithoutAnError) {
    UseVirtualDevices();
    World::Reset();
    SdlBackend backend;
    ASSERT_TRUE(backend.Open({})) << backend.error();
    Log::Capture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Demo"));
    FrameLoop::StepFrames(3);
    // The message is evaluated only when the check fails, and then there is at least one error for
    // front() to return.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    // Its texts are the Korean and English lines with markup.
    int korean = 0, tagged = 0;
    for (Text* t : FindObjectsOfType<Text>()) {
        if (t->plainText().find("고양이") != std::string::npos) ++korean;
        for (const TextRun& r : t->runs()) tagged += r.tagged;
    }
    EXPECT_GE(korean, 1);
    EXPECT_GE(tagged, 2);
    backend.Close();
    World::Reset();
}

}  // namespace
}  // namespace sdltest

// The stick acts as a pad: past half-way it holds the direction it leans most, and lets go only
// near the middle.
TEST(StickDirection, ActsLikeAPadWithHysteresis) {
    using engine::Input;
    using engine::SdlBackend;
    const int up = static_cast<int>(Input::Key::Up), down = static_cast<int>(Input::Key::Down);
    const int left = static_cast<int>(Input::Key::Left), right = static_cast<int>(Input::Key::Right);
    struct Case {
        // The direction held before and the one expected after; -1 is none. Negative y is up.
        int x, y, held, expected;
    };
    // The two bounds show in the pairs: 15000 does not take hold but 20000 does, while 12000 keeps
    // a held direction and 7000 drops it. A full swing changes direction at once, as in the last
    // case from up to left. An exact diagonal goes to the vertical. -32768 is the end of a 16-bit
    // axis, and its magnitude does not fit in 16 bits.
    const Case cases[] =
        {
            {0, 0, -1, -1},           {0, -20000, -1, up},
            {0, 20000, -1, down},     {-20000, 0, -1, left},
            {20000, 0, -1, right},    {20000, -25000, -1, up},   // leans more up than right
            {15000, 0, -1, -1},       {12000, 0, right, right},  // between the bounds: as it was
            {7000, 0, right, -1},     {12000, 3000, right, right},
            {-12000, 0, right, -1},  // swung the other way: let go
            {32767, 32767, -1, down}, {-32768, 0, up, left},
        };
    for (const Case& c : cases)
        EXPECT_EQ(SdlBackend::StickDirection(c.x, c.y, c.held), c.expected)
            << c.x << "," << c.y << " " << c.held;
}
