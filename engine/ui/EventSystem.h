#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class GameObject;

// Routes the primary pointer to the interface, once per frame right after Input has updated.
// A press goes to the topmost raycast target under the pointer (root canvases by sort order,
// then draw order: later siblings and deeper children on top), and from there to the nearest
// object at or above it that takes the event: pointer down/up, click (release over the object
// that took the press), and drag (begin, drag, end) once the pointer has moved dragThreshold
// pixels from the press. A drag that starts cancels the click and releases a press held by
// another object, so a button inside a scroll view lets the view scroll.
//
// Routing runs whether or not a scene has an EventSystem object; the component carries the
// settings, and disabling every EventSystem component in the loaded scenes stops routing.
class EventSystem : public Behaviour {
public:
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The first enabled event system, or null.
    static EventSystem* current();
    // Whether the pointer is over a raycast target this frame (the game ignores swipes that
    // start on the interface).
    static bool IsPointerOverUI();
    // The topmost raycast target at a screen point, as of the last layout, or null.
    static GameObject* Raycast(Vector2 screen);
    // Every raycast target at the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
    // The object holding the current press, and whether it has become a drag.
    static GameObject* pressedObject();
    static GameObject* draggedObject();
    static bool isDragging();

    // Where a named object is on screen, for scripted taps ("Canvas/Panel/Button": a root object's
    // name, then the path below it, in any loaded scene): an interface element's centre, or the
    // point at which the main camera shows a scene object's position, if that is on the screen.
    static std::optional<Vector2> ScreenPointOf(const std::string& path);

    // Keyboard and controller focus: the object a Submit key clicks, marked on screen. Only what a
    // tap at its middle would click can hold focus, so a window over others keeps focus inside it.
    // The direction keys move it to the nearest such object that way, Next and Previous step
    // through them in reading order, Submit clicks it, a pointer press clears it. With nothing
    // focused, any of these keys focuses the top-left one.
    static GameObject* focusedObject();
    static void SetFocus(GameObject* obj);
    // Objects that can take focus now, in reading order (top to bottom, then left to right).
    static std::vector<GameObject*> Focusable();
    // The middle of the index-th of them (counted modulo their number), for scripted taps on
    // whatever buttons the screen offers; none when nothing can take focus.
    static std::optional<Vector2> FocusablePoint(int index);
    // The game steers with the direction keys (a stage in play): focus leaves them alone in the
    // next frame. Called every frame the game wants them.
    static void ClaimDirectionKeys();
    // A window's main button: with nothing focused, the first key focuses it rather than the
    // top-left button, and Submit presses it at once. Ignored while a tap would not reach it.
    static void SetDefaultFocus(GameObject* obj);
    static GameObject* defaultFocus();
    // Clicks obj as Submit does, if a tap at its middle would click it; false otherwise.
    static bool Press(GameObject* obj);

    // The frame hook; runs once per frame in the input phase.
    static void Process();

    static void Describe(TypeBuilder<EventSystem>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float dragThreshold_ = 10;
};

}  // namespace engine
