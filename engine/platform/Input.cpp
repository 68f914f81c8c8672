#include "engine/platform/Input.h"

#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

namespace engine {

bool Input::down_ = false, Input::held_ = false, Input::up_ = false, Input::back_ = false;
Vector2 Input::position_{};
bool Input::rawPressed_ = false, Input::rawBack_ = false;
int Input::rawPresses_ = 0, Input::rawReleases_ = 0;
Vector2 Input::rawPosition_{};

namespace {
// Input is read first in every frame.
[[maybe_unused]] const int kHook = [] {
    World::AddResetHook([] { Input::Reset(); });
    return FrameLoop::AddHook(FramePhase::Input, [] { Input::BeginFrame(); }, -1000);
}();
}  // namespace

void Input::SetPointer(bool pressed, Vector2 position) {
    rawPosition_ = position;
    if (pressed && !rawPressed_) ++rawPresses_;
    if (!pressed && rawPressed_) ++rawReleases_;
    rawPressed_ = pressed;
}

void Input::PressBack() { rawBack_ = true; }

void Input::BeginFrame() {
    // A press and release between two frames still shows as down in this frame and up in the next.
    bool wasHeld = held_;
    down_ = rawPresses_ > 0 && !wasHeld;
    up_ = wasHeld && (rawReleases_ > 0 || !rawPressed_);
    held_ = rawPressed_ || (down_ && rawReleases_ > 0);
    if (down_ && rawReleases_ > 0 && rawPressed_ == false) {
        // Quick tap: held this frame, released next frame.
        rawReleases_ = 1;
        rawPresses_ = 0;
    } else {
        rawPresses_ = rawReleases_ = 0;
    }
    position_ = rawPosition_;
    back_ = rawBack_;
    rawBack_ = false;
}

void Input::Reset() {
    down_ = held_ = up_ = back_ = false;
    rawPressed_ = rawBack_ = false;
    rawPresses_ = rawReleases_ = 0;
    position_ = rawPosition_ = {};
}

}  // namespace engine
