#include "game/stage/CameraManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/GameData/GameData.h"
#include "game/stage/CatManager.h"
#include "game/stage/MapManager.h"

REGISTER_COMPONENT(CameraManager, "CameraManager")

void CameraManager::Describe(engine::TypeBuilder<CameraManager>&) {}

namespace {
constexpr float kDepth = -10;
// A full glide takes 0.4 s.
constexpr float kGlideRate = 2.5f;
// The top panel covers this much of the top of the view (250 of 1920 interface units).
constexpr float kUnderPanel = 1.7f;
}  // namespace

engine::Vector2 CameraManager::HeadCenter() {
    MapManager* map = MapManager::Instance();
    CatManager* cats = CatManager::Instance();
    if (!map || !cats) return {};
    return map->GetTileCenter(cats->GetCoordHeadCatCur());
}

void CameraManager::Init() {
    colliders.clear();
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        colliders.emplace_back(c);

    engine::Vector2 head = HeadCenter();
    transform()->SetPosition({head.x, head.y, kDepth});
    SetCameraPos();

    engine::Camera* view = engine::Camera::main();
    if (!view) view = GetComponent<engine::Camera>();
    if (view) {
        height = view->orthographicSize();
        width = height * view->aspect();
    } else {
        engine::Log::Error("Can't Find Camera");
    }

    // Framing the stage needs the view's size.
    SetCameraPos();
    SetEdge();
    curState = State::Normal;
    initialized_ = true;
    shaking = GetComponent<Tweener::TweenPosition>();
}

void CameraManager::SetCameraPos() {
    timeFloat = 0;
    engine::Vector3 p = transform()->position();
    startPos = {p.x, p.y, kDepth};
    engine::Vector2 head = HeadCenter();
    const engine::Vector2 inBox{std::clamp(head.x, limitLeft, limitRight),
                                std::clamp(head.y, limitDown, limitUp)};
    const engine::Vector2 framed = FrameStage(inBox);
    lastPos = {framed.x, framed.y, kDepth};
}

engine::Vector2 CameraManager::FrameStage(engine::Vector2 centre) const {
    // The box suits a larger map than a stage may have; inside it the view keeps to the stage's
    // ground so that no empty band shows beside or above the map; the top of the view lies under
    // the top panel. A stage narrower than the view is centred.
    const StageInfo& info = GameData::Instance()->stageInfo;
    const engine::Vector2 lo = info.limitLeftDown, hi = info.limitRightUp;
    if (height <= 0 || hi.x <= lo.x || hi.y <= lo.y) return centre;
    auto fit = [](float v, float from, float to) {
        return from <= to ? std::clamp(v, from, to) : (from + to) / 2;
    };
    return {fit(centre.x, lo.x + width, hi.x - width),
            fit(centre.y, lo.y + height, hi.y + kUnderPanel - height)};
}

void CameraManager::MovingCamera() {
    if (timeFloat > 1) return;
    timeFloat += engine::Time::deltaTime() * kGlideRate;
    transform()->SetPosition(engine::Vector3::LerpUnclamped(startPos, lastPos, std::min(timeFloat, 1.0f)));
}

void CameraManager::Update() {
    // Before the set-up there is no train to follow (and no map to ask).
    if (!initialized_) return;
    switch (curState) {
        case State::Normal: {
            MovingCamera();
            engine::Vector2 head = HeadCenter();
            engine::Vector3 p = transform()->position();
            // Far from the head the glide restarts every frame, closing a share of the gap each time.
            if (engine::Vector2::Distance(head, {p.x, p.y}) > 1) SetCameraPos();
            break;
        }
        case State::Gameover:
            if (timeFloat < 1) {
                timeFloat += engine::Time::deltaTime() * kGlideRate;
                transform()->SetPosition(
                    engine::Vector3::LerpUnclamped(startPos, lastPos, std::min(timeFloat, 1.0f)));
            } else {
                curState = State::Freeze;
            }
            break;
        case State::Freeze:
        case State::Shaking:
            break;
    }
}

void CameraManager::SetPos(engine::Vector3 pos) {
    startPos = transform()->position();
    lastPos = {pos.x, pos.y, kDepth};
    timeFloat = 0;
    curState = State::Gameover;
}

void CameraManager::StartShake(engine::Vector3 offset) {
    curState = State::Shaking;
    if (!shaking) {
        engine::Log::Error("Can't Find Shake");
        return;
    }
    engine::Vector3 p = shaking->_isLocal ? transform()->localPosition() : transform()->position();
    shaking->_fromPosition = p + offset;
    shaking->_toPosition = p;
}

void CameraManager::Shakeing() {
    StartShake({0.2f, 0, 0});
    if (shaking) shaking->Play();
}

void CameraManager::UpDownShakeing() {
    StartShake({0, 0.2f, 0});
    if (!shaking) return;
    engine::Ref<Tweener::TweenPosition> tween = shaking;
    Invoke(
        [tween] {
            if (tween) tween->Play();
        },
        0.17f, "UpDownShake");
}

void CameraManager::SetEdge() {
    struct Edge {
        engine::Vector3 pos, scale;
    };
    const Edge edges[4] = {
        {{0, height - 2, 0}, {2 * width, 1, 1}},  // top, under the stage's top panel
        {{0, -height, 0}, {2 * width, 1, 1}},     // bottom
        {{-width, 0, 0}, {1, 2 * height, 1}},     // left
        {{width, 0, 0}, {1, 2 * height, 1}},      // right
    };
    for (size_t i = 0; i < 4 && i < colliders.size(); ++i) {
        if (!colliders[i]) continue;
        engine::Transform* t = colliders[i]->transform();
        t->SetLocalPosition(edges[i].pos);
        t->SetLocalScale(edges[i].scale);
    }
    if (colliders.size() < 4) engine::Log::Error("Can't Find Edge");
}
