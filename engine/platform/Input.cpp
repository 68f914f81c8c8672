#include "engine/platform/Input.h"

#include <deque>

#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {

// One button's edges. Raw changes queue up between frames and each frame takes one of them, so
// nothing a player did between two frames is lost.
struct Button {
    struct Edge {
        bool press;
        Vector2 position;
    };

    bool rawPressed = false;
    Vector2 rawPosition;
    std::deque<Edge> pending;  // alternate press/release, the first opposite to `held`
    bool down = false, held = false, up = false;
    Vector2 position;

    void Set(bool pressed, Vector2 at) {
        rawPosition = at;
        if (pressed == rawPressed) return;
        rawPressed = pressed;
        pending.push_back({pressed, at});
        // A burst of taps within one frame would otherwise lag the button behind the player by
        // many frames; drop whole taps from the middle, which keeps the order and the end state.
        while (pending.size() > 4) pending.erase(pending.begin() + 1, pending.begin() + 3);
    }

    void BeginFrame() {
        down = up = false;
        if (pending.empty()) {
            position = rawPosition;
            return;
        }
        Edge e = pending.front();
        pending.pop_front();
        if (e.press) {
            down = held = true;
        } else {
            up = true;
            held = false;
        }
        // While more edges wait, report where this one happened, not where the pointer ended up.
        position = pending.empty() ? rawPosition : e.position;
    }
};

struct State {
    Button pointer, back;
    Button keys[Input::kKeyCount];
};

constexpr std::string_view kKeyNames[Input::kKeyCount] = {"up",    "down",   "left", "right",
                                                          "start", "submit", "next", "previous"};

Input::FrameObserver& Observer() {
    static Input::FrameObserver observer = nullptr;
    return observer;
}

State& S() {
    static State s;
    return s;
}

// Input is read first in every frame.
[[maybe_unused]] const int kHook = [] {
    World::AddResetHook([] { Input::Reset(); });
    return FrameLoop::AddHook(
        FramePhase::Input, [] { Input::BeginFrame(); }, -1000);
}();

}  // namespace

bool Input::pointerDown() {
    return S().pointer.down;
}
bool Input::pointerHeld() {
    return S().pointer.held;
}
bool Input::pointerUp() {
    return S().pointer.up;
}
Vector2 Input::pointerPosition() {
    return S().pointer.position;
}
bool Input::backKeyDown() {
    return S().back.down;
}
bool Input::backKeyHeld() {
    return S().back.held;
}
bool Input::backKeyUp() {
    return S().back.up;
}

std::string_view Input::KeyName(Key key) {
    return kKeyNames[static_cast<int>(key)];
}

std::optional<Input::Key> Input::KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

bool Input::keyDown(Key key) {
    return S().keys[static_cast<int>(key)].down;
}
bool Input::keyHeld(Key key) {
    return S().keys[static_cast<int>(key)].held;
}
bool Input::keyUp(Key key) {
    return S().keys[static_cast<int>(key)].up;
}

void Input::SetKey(Key key, bool pressed) {
    S().keys[static_cast<int>(key)].Set(pressed, {});
}

void Input::PressKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void Input::SetFrameObserver(FrameObserver observer) {
    Observer() = observer;
}

void Input::SetPointer(bool pressed, Vector2 position) {
    S().pointer.Set(pressed, position);
}

void Input::MovePointer(Vector2 position) {
    S().pointer.rawPosition = position;
}

void Input::SetBack(bool pressed) {
    S().back.Set(pressed, {});
}

void Input::PressBack() {
    SetBack(true);
    SetBack(false);
}

void Input::BeginFrame() {
    S().pointer.BeginFrame();
    S().back.BeginFrame();
    for (Button& k : S().keys) k.BeginFrame();
    if (Observer()) Observer()();
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine
