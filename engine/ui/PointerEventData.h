#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are screen pixels (origin bottom left, y up); the
// objects are valid for the duration of the call only.
struct PointerEventData {
    Vector2 position;                   // where the pointer is now
    Vector2 delta;                      // movement since the last frame
    Vector2 pressPosition;              // where the press began
    GameObject* hit = nullptr;          // topmost raycast target under the pointer, if any
    GameObject* pressObject = nullptr;  // the object that took the press
    GameObject* dragObject = nullptr;   // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;  // false once the press turned into a drag
};

}  // namespace engine
