/*
 * Turns a swipe into one of four directions for Controller. Update notes the start at the press
 * and does the rest at the release: it measures the angle against the object's own up axis, drops
 * presses on UI and short moves, and picks a direction.
 */
#include "game/stage/DragControl.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/Controller.h"

REGISTER_COMPONENT(DragControl, "DragControl")

void DragControl::Describe(engine::TypeBuilder<DragControl>&) {}

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kTapDistance = 40.0f;

// Signed angle from `from` to `to` about `axis`, in degrees.
float SignedAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 axis) {
    const engine::Vector3 c{from.y * to.z - from.z * to.y, from.z * to.x - from.x * to.z,
                            from.x * to.y - from.y * to.x};
    const float cross = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z;
    // Needs no normalised vectors and gives 0 to 180 degrees; a zero-length swipe gives 0.
    const float unsignedAngle = std::atan2(cross, dot) * kRadToDeg;
    // The sign comes from the axis. On an unrotated object, up (0,1,0) and a swipe (1,0,0) have
    // the cross product (0,0,-1), which agrees with back, so the angle is +90: right.
    const float side = c.x * axis.x + c.y * axis.y + c.z * axis.z;
    return side < 0 ? -unsignedAngle : unsignedAngle;
}

}  // namespace

void DragControl::Update() {
    if (engine::Input::pointerDown()) {
        const engine::Vector2 p = engine::Input::pointerPosition();
        startPos = {p.x, p.y, 0};
        // Remembered from the press, so a swipe begun on UI is ignored wherever it ends.
        pressOnUI_ = engine::EventSystem::IsPointerOverUI();
    }
    if (!engine::Input::pointerUp()) return;
    const engine::Vector2 p = engine::Input::pointerPosition();
    endPos = {p.x, p.y, 0};
    const engine::Vector3 swipe = endPos - startPos;
    const engine::Transform* t = transform();
    const engine::Vector3 up = t->TransformDirection({0, 1, 0});
    const engine::Vector3 back = t->TransformDirection({0, 0, -1});
    angle = SignedAngle(up, swipe, back);
    if (pressOnUI_) return;
    if (std::sqrt(swipe.x * swipe.x + swipe.y * swipe.y + swipe.z * swipe.z) <= kTapDistance) return;
    // Exact diagonals go sideways: 45 and 135 are right, -45 and -135 left.
    if (-45 < angle && angle < 45)
        Controller::GoUp();
    else if (-135 <= angle && angle <= -45)
        Controller::GoLeft();
    else if (angle < -135 || angle > 135)
        Controller::GoDown();
    else if (45 <= angle && angle <= 135)
        Controller::GoRight();
}
