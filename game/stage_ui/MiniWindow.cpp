/*
 * Builds a message line from the template of its kind and plays its tweens. Create instantiates
 * the template, places it and calls the virtual Init, so a derived window binds its own parts
 * before the caller gets it. Opening is left to the caller.
 */
#include "game/stage_ui/MiniWindow.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/stage_ui/HudParts.h"

MiniWindow* MiniWindow::Create(MiniWindowKind kind, engine::GameObject* parent, float y) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(MiniWindowTemplate(kind));
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(prefab, parent);
    auto* window = obj ? obj->GetComponent<MiniWindow>() : nullptr;
    if (!window) {
        engine::Log::Error("No MiniWindow on the message template");
        // Without the component the instance is of no use, so it is removed rather than left under
        // the parent.
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform())) {
        // The template stretches over its parent, so equal offsets slide it without resizing.
        rect->SetOffsetMin({0, y});
        rect->SetOffsetMax({0, y});
    }
    obj->transform()->SetLocalScale(engine::Vector3::one());
    window->Init();
    return window;
}

engine::GameObject* MiniWindow::FindPart(std::string_view name) const {
    return HudParts::Find(gameObject(), name);
}

void MiniWindow::Init() {
    // Emptied first, so a repeated Init does not list a tween twice. Inactive children are
    // searched too.
    tweens.clear();
    for (Tweener::Tween* t : gameObject()->GetComponentsInChildren<Tweener::Tween>(true))
        tweens.emplace_back(t);
}

void MiniWindow::OpenWindow() {
    for (auto& t : tweens)
        if (t) t->Play();
}
