/*
 * Places the shade at a given point and plays its scale tween forwards to cover the house or
 * backwards to uncover it; Init must have found both components, otherwise the call returns
 * without effect.
 */
#include "game/lobby/LobbyMapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_COMPONENT(LobbyMapManager, "LobbyMapManager")

void LobbyMapManager::Describe(engine::TypeBuilder<LobbyMapManager>&) {}

void LobbyMapManager::Init() {
    engine::GameObject* shade = gameObject()->Find("UIShade");
    UIShade = shade ? shade->GetComponent<engine::SpriteRenderer>() : nullptr;
    twScale = shade ? shade->GetComponent<Tweener::TweenScale>() : nullptr;
    if (!UIShade || !twScale) engine::Log::Error("Can't Find UIShade");
}

void LobbyMapManager::UiShadeConstrol(engine::Vector3 ShadePos, bool Onoff) {
    if (!UIShade || !twScale) return;
    const engine::Vector3 p = UIShade->transform()->position();
    // Only x and y follow the caller. The shade keeps its own z, so its depth in the scene does
    // not change.
    UIShade->transform()->SetPosition({ShadePos.x, ShadePos.y, p.z});
    if (Onoff)
        twScale->Play();
    else
        twScale->PlayBack();
}
