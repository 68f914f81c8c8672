#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

// The primary pointer (mouse or first touch) and the back key, as seen this frame. A backend or
// the scripted input of headless runs sets the raw state before the frame; the frame loop's input
// phase turns it into the per-frame edges. Every press and release between two frames is kept, so
// a quick tap still shows a down in one frame and an up in a later one.
class Input {
public:
    // Keys and controller buttons the game reads as actions, whatever the device: arrows, WASD,
    // the controller's stick and pad are the directions; Space or the controller's Start is
    // Start; Enter or A is Submit; Tab and Shift+Tab are Next and Previous.
    enum class Key { Up, Down, Left, Right, Start, Submit, Next, Previous };
    static constexpr int kKeyCount = 8;
    // Names as scripts write them ("up", "submit", ...), and back.
    static std::string_view KeyName(Key key);
    static std::optional<Key> KeyFromName(std::string_view name);

    static bool pointerDown();  // went down this frame
    static bool pointerHeld();
    static bool pointerUp();  // went up this frame
    // Screen pixels, origin at the bottom left, y up.
    static Vector2 pointerPosition();
    static bool backKeyDown();  // went down this frame
    static bool backKeyHeld();
    static bool backKeyUp();  // went up this frame

    static bool keyDown(Key key);  // went down this frame
    static bool keyHeld(Key key);
    static bool keyUp(Key key);  // went up this frame

    // Raw state from the backend, applied at the next frame's input phase.
    static void SetPointer(bool pressed, Vector2 position);
    static void MovePointer(Vector2 position);  // keeps the pressed state
    static void SetBack(bool pressed);
    static void PressBack();  // a press and release of the back key
    static void SetKey(Key key, bool pressed);
    static void PressKey(Key key);  // a press and release

    // Sees every frame's edges right after the input phase has taken them (the run recorder).
    using FrameObserver = void (*)();
    static void SetFrameObserver(FrameObserver observer);

    // Called by the frame loop's input phase.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
