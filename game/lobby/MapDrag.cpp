/*
 * Drives the lobby camera from the pointer. In the control phase DoUpdate reads the touch first,
 * then either eases the camera back inside its limits or lets a flick coast; isOver, decided at
 * release, picks which. A short, still touch goes to Tap, which offers the object hit to the
 * furniture, then the cats, then the option switches. Flights use SetTarget followed by repeated
 * MovingTarget calls, and share distanceValue with the spring back, so the two cannot be in
 * progress at once.
 */
#include "game/lobby/MapDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/stage/OptionObject.h"

REGISTER_COMPONENT(MapDrag, "MapDrag")

void MapDrag::Describe(engine::TypeBuilder<MapDrag>&) {}

namespace {
constexpr float kPinnedX = 2;
constexpr float kDepth = -10;
constexpr float kTapPixels = 30;
constexpr float kTapSeconds = 0.25f;
}  // namespace

void MapDrag::Init() {
    curState = State::ControllPhase;
}

// Uses the camera on this object, or the main camera if it has none. The z is replaced by the
// rig's own, so callers should rely on x and y only.
engine::Vector3 MapDrag::PointerWorld() const {
    const engine::Vector2 screen = engine::Input::pointerPosition();
    const float camZ = transform()->position().z;
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    engine::Vector3 world =
        camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
    world.z = camZ;
    return world;
}

void MapDrag::DoUpdate() {
    if (curState != State::ControllPhase) return;
    TouchHandling();
    if (isOver)
        MoveToLimit();
    else
        MoveNormal();
}

void MapDrag::TouchHandling() {
    using engine::Input;
    const bool overUI = engine::EventSystem::IsPointerOverUI();
    const engine::Vector2 screen = Input::pointerPosition();
    const float camZ = transform()->position().z;

    if (Input::pointerDown() && !overUI) {
        isthatStartField = true;
        tapStart = {screen.x, screen.y, camZ};
        StartPos = PointerWorld();
        tapingTime = 0;
    }
    if (Input::pointerHeld() && isthatStartField && !overUI) {
        MovePos = PointerWorld();
        const engine::Vector3 p = transform()->position();
        // Both points are read through the moving camera, so shifting it back by their difference
        // puts the grabbed point under the finger again. With StartPos.y at -10 and MovePos.y at
        // -8, the camera goes down by 2 and the pointer is over -10 once more.
        transform()->SetPosition({kPinnedX, p.y - (MovePos.y - StartPos.y), kDepth});
        tapingTime += engine::Time::deltaTime();
    }
    if (Input::pointerUp() && !overUI && isthatStartField) {
        tapEnd = {screen.x, screen.y, camZ};
        const float dx = tapStart.x - tapEnd.x;
        const float dy = tapStart.y - tapEnd.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // A quick release more than 30 pixels away is a flick: 200 pixels give a force of 0.2. The
        // direction runs from end to start, so the camera coasts the way the drag was moving it. A
        // touch held for 0.25 seconds or longer is a plain drag, neither flick nor tap.
        if (distance > kTapPixels && tapingTime < kTapSeconds) {
            directionVec = engine::Vector3{dx / distance, dy / distance, 0};
            forcingValue = distance * 0.001f;
        } else if (distance < kTapPixels && tapingTime < kTapSeconds) {
            forcingValue = 0;
            Tap(PointerWorld());
        }
        tapingTime = 0;
        const engine::Vector3 p = transform()->position();
        // The limits are tested only at release, so a drag may pull the camera past them. Let go
        // at y = -1, it gets an edge target of y = -3, and isOver stays set until a later release
        // inside the limits.
        if (p.x > rightX || p.x < leftX || p.y > upperY || p.y < downY) {
            isOver = true;
            edgeStartPos = p;
            edgeEndPos = GetEdgeVector(p);
            distanceValue = 0;
        } else {
            isOver = false;
        }
    }
    // Cleared on a release over the UI too, which the block above skips; otherwise the next held
    // pointer would go on with the old drag.
    if (Input::pointerUp()) isthatStartField = false;
}

void MapDrag::Tap(engine::Vector3 worldPoint) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({worldPoint.x, worldPoint.y});
    if (!hit) return;
    engine::GameObject* obj = hit->gameObject();
    LobbyManager* lobby = LobbyManager::Of(*gameObject());
    if (lobby && lobby->TapFurniture(*obj)) return;
    if (auto* cats = LobbyCatManager::Of(*gameObject()); cats && cats->Tap(*obj)) return;
    if (auto* option = obj->GetComponent<OptionObject>()) option->Toggling();
}

void MapDrag::MoveToLimit() {
    if (distanceValue >= 1) return;
    // Progress grows by 4 per second, so the way back takes a quarter of a second whatever its
    // length.
    distanceValue = std::min(1.0f, distanceValue + engine::Time::deltaTime() * 4);
    transform()->SetPosition(engine::Vector3::LerpUnclamped(edgeStartPos, edgeEndPos, distanceValue));
}

void MapDrag::MoveNormal() {
    if (forcingValue > 0) {
        // The force drops by a fixed step per call, so 0.2 moves the camera by up to 0.18, then
        // 0.16, and so on. Outside the y limits the force still runs down, but the camera is not
        // moved.
        forcingValue -= 0.02f;
        const engine::Vector3 p = transform()->position();
        if (p.y >= downY && p.y <= upperY && forcingValue > 0)
            transform()->SetPosition({p.x, p.y + directionVec.y * forcingValue, p.z});
    }
    if (forcingValue <= 0) forcingValue = 0;
}

// Only the y of the target is used; the camera keeps its x. Progress restarts at 0, and
// MovingTarget must then be called each frame to carry out the flight.
void MapDrag::SetTarget(engine::Vector3 pos) {
    const engine::Vector3 p = transform()->position();
    targetPos = {p.x, pos.y, kDepth};
    originPos = p;
    distanceValue = 0;
}

// Takes a third of a second and still returns true on the frame that arrives; the next call
// returns false and resets the progress. The caller must stop at that first false, since a further
// call would replay the flight from originPos.
bool MapDrag::MovingTarget() {
    if (distanceValue < 1) {
        distanceValue = std::min(1.0f, distanceValue + engine::Time::deltaTime() * 3);
        transform()->SetPosition(engine::Vector3::LerpUnclamped(originPos, targetPos, distanceValue));
        return true;
    }
    distanceValue = 0;
    return false;
}

engine::Vector3 MapDrag::GetEdgeVector(engine::Vector3 v) const {
    return {GetLimitPosX(v.x), GetLimitPosY(v.y), v.z};
}

float MapDrag::GetLimitPosX(float x) const {
    return std::clamp(x, leftX, rightX);
}

float MapDrag::GetLimitPosY(float y) const {
    return std::clamp(y, downY, upperY);
}

bool MapDrag::CheckLimitOver(float measure, bool isX) const {
    return isX ? (measure < leftX || measure > rightX) : (measure < downY || measure > upperY);
}
