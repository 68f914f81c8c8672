#include "game/foundation/Fade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(Fade, "Fade")

using engine::Color;
using engine::GameObject;

namespace {

// The 1 x 1 black sprite, made once per run; the engine frees run-time sprites at World::Reset.
engine::Sprite* BlackSprite() {
    static engine::Sprite* sprite = nullptr;
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { sprite = nullptr; });
        return true;
    }();
    if (!sprite) sprite = engine::Sprite::Create(engine::Texture::Create(1, 1, Color::black()), {0, 0, 1, 1});
    return sprite;
}

}  // namespace

engine::Canvas* Fade::SceneCanvas() {
    engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
    if (!canvas) engine::Log::Error("No Canvas for the fade");
    return canvas;
}

void Fade::MoveOnTop(GameObject* obj) {
    if (GameObject* parent = obj->parent()) obj->SetSiblingIndex(parent->childCount() - 1);
}

GameObject* Fade::SpawnTemplate(const std::string& templatePath) {
    engine::Canvas* canvas = SceneCanvas();
    GameObject* parent = canvas ? canvas->gameObject() : nullptr;
    GameObject* obj = nullptr;
    if (const auto* prefab = engine::Resources::Load<engine::Prefab>(templatePath))
        obj = engine::Instantiate(prefab, parent);
    if (!obj) obj = GameObject::Create(templatePath.substr(templatePath.rfind('/') + 1), parent);
    MoveOnTop(obj);
    return obj;
}

void Fade::Awake() {
    MonoSingleton::Awake();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) rect = gameObject()->SetTransformType<engine::RectTransform>();
    _rect = rect;
    SetCanvas();
    // Stretched over the canvas rather than sized in pixels once, so it covers whatever the
    // canvas's scale.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* img = gameObject()->AddComponent<engine::Image>();
    img->SetSprite(BlackSprite());
    img->SetColor({1, 1, 1, 0});
    // Clear, so it lets touches through until a fade runs.
    img->SetRaycastTarget(false);
    _fadeImg = img;
}

void Fade::OnEnable() {
    if (_sceneLoadedId < 0)
        _sceneLoadedId = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene&, engine::LoadSceneMode) { SetCanvas(); });
}

void Fade::OnDisable() {
    if (_sceneLoadedId >= 0) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedId);
    _sceneLoadedId = -1;
}

void Fade::SetCanvas() {
    engine::Canvas* canvas = SceneCanvas();
    if (!canvas) return;
    _canvas = canvas;
    if (gameObject()->parent() != canvas->gameObject()) gameObject()->SetParent(canvas->gameObject(), false);
    if (_rect) _rect->SetAnchoredPosition({0, 0});
    MoveOnTop(gameObject());
}

void Fade::OnFade(FadeFunc fadeFunc) {
    Begin(std::move(fadeFunc), 0, 1);
}

void Fade::OffFade(FadeFunc fadeFunc) {
    Begin(std::move(fadeFunc), 1, 0);
}

void Fade::Begin(FadeFunc fadeFunc, float fromAlpha, float toAlpha) {
    MoveOnTop(gameObject());
    if (_fadeImg) _fadeImg->SetRaycastTarget(true);
    _fromAlpha = fromAlpha;
    _toAlpha = toAlpha;
    // Shown at once, so the frame before the first step is not drawn unfaded.
    _fadeColor.a = fromAlpha;
    if (_fadeImg) _fadeImg->SetColor(_fadeColor);
    Reset(std::move(fadeFunc));
}

void Fade::Reset(FadeFunc fadeFunc) {
    _fadeFunc = std::move(fadeFunc);
    SetEnabled(true);
    _curLerp = 0;
    _isPlay = true;
    _addSpeed = 1 / _duration;
}

void Fade::Update() {
    if (!_isPlay) {
        // A black screen keeps blocking input; a clear one lets it through.
        if (_fadeImg) _fadeImg->SetRaycastTarget(_toAlpha > 0);
        SetEnabled(false);
        return;
    }
    if (_curLerp < 1) {
        _curLerp += engine::Time::deltaTime() * _addSpeed;
        _fadeColor.a = _fromAlpha + (_toAlpha - _fromAlpha) * std::clamp(_curLerp, 0.0f, 1.0f);
        if (_fadeImg) _fadeImg->SetColor(_fadeColor);
        return;
    }
    // This run ends before its action runs, so an action that starts another fade is not cut short.
    FadeFunc done = std::move(_fadeFunc);
    _fadeFunc = nullptr;
    _isPlay = false;
    if (done) done();
}
