#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// What the backend does before a frame: 'p' press, 'r' release, 'm' a press report while already
// pressed (a move). Each frame then reads as "D" down, "H" held, "U" up, in that order.
std::string Frame(const std::string& raw) {
    for (char c : raw) Input::SetPointer(c != 'r', {1, 2});
    FrameLoop::Step(1.0 / 60);
    return std::string(Input::pointerDown() ? "D" : "") + (Input::pointerHeld() ? "H" : "") +
           (Input::pointerUp() ? "U" : "");
}

TEST_F(InputTest, PointerEdgesPerFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> raw;       // before each frame
        std::vector<std::string> expected;  // what each frame reads
    };
    const Case cases[] = {
        {"press, hold, release", {"p", "", "r", ""}, {"DH", "H", "U", ""}},
        {"tap within one frame", {"pr", "", ""}, {"DH", "U", ""}},
        {"moves while held are no new press", {"p", "m", "mm", "r"}, {"DH", "H", "H", "U"}},
        {"release and press again within one frame", {"p", "rp", "", "r"}, {"DH", "U", "DH", "U"}},
        {"two taps within one frame", {"prpr", "", "", "", ""}, {"DH", "U", "DH", "U", ""}},
        {"release without a press", {"r", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        std::vector<std::string> got;
        for (auto& raw : c.raw) got.push_back(Frame(raw));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(InputTest, QuickTapReportsWhereEachEdgeHappened) {
    Input::SetPointer(true, {10, 20});
    Input::SetPointer(false, {30, 40});
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 20}));
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));

    // A hover move changes the position and nothing else.
    Input::MovePointer({5, 6});
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Input::pointerDown() || Input::pointerHeld() || Input::pointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{5, 6}));
}

TEST_F(InputTest, BackKeyPressAndHold) {
    Input::PressBack();
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyHeld());
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());

    Input::SetBack(true);
    FrameLoop::Step(1.0 / 60);
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyHeld());

    // Nothing pending survives a reset.
    World::Reset();
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Input::backKeyHeld() || Input::backKeyUp());
}

}  // namespace
