#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// The primary pointer (mouse or first touch) and the back key, as seen this frame. A backend or
// the scripted input of headless runs sets the raw state before the frame; the frame loop's input
// phase turns it into the per-frame edges.
class Input {
public:
    static bool pointerDown() { return down_; }  // went down this frame
    static bool pointerHeld() { return held_; }
    static bool pointerUp() { return up_; }  // went up this frame
    // Screen pixels, origin at the bottom left, y up.
    static Vector2 pointerPosition() { return position_; }
    static bool backKeyDown() { return back_; }

    // Raw state from the backend, applied at the next frame's input phase.
    static void SetPointer(bool pressed, Vector2 position);
    static void PressBack();

    // Called by the frame loop's input phase.
    static void BeginFrame();
    static void Reset();

private:
    static bool down_, held_, up_, back_;
    static Vector2 position_;
    static bool rawPressed_, rawBack_;
    static int rawPresses_, rawReleases_;  // edges seen since the last frame, so quick taps count
    static Vector2 rawPosition_;
};

}  // namespace engine
