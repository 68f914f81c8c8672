#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// The plain black curtain of the logo and title scenes: a full-canvas black image on top of the
// scene's interface whose alpha runs from one end to the other, then runs an action. While black
// it swallows touches; once clear it lets them through.
class Fade : public MonoSingleton<Fade> {
public:
    using FadeFunc = std::function<void()>;

    // To black (alpha 0 to 1), then fadeFunc.
    void OnFade(FadeFunc fadeFunc);
    // From black (alpha 1 to 0), then fadeFunc.
    void OffFade(FadeFunc fadeFunc);
    // Runs the current direction again from its start.
    void Reset(FadeFunc fadeFunc);
    // Moves the fade under the scene's canvas, on top of everything there.
    void SetCanvas();

    engine::Image* image() const { return _fadeImg.get(); }
    bool isPlay() const { return _isPlay; }

    // Shared with the themed curtains: the canvas of the loaded scenes (null, after one error
    // line, when there is none); making an object the last child of its parent; and a copy of a
    // curtain template on top of the scene's canvas. A template that cannot be loaded gives an
    // empty object of that name, so callers can go on.
    static engine::Canvas* SceneCanvas();
    static void MoveOnTop(engine::GameObject* obj);
    static engine::GameObject* SpawnTemplate(const std::string& templatePath);

    float _duration = 0.7f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin(FadeFunc fadeFunc, float fromAlpha, float toAlpha);

    FadeFunc _fadeFunc;
    engine::Ref<engine::Image> _fadeImg;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Canvas> _canvas;
    // Red, green and blue stay 0: the fade is always black.
    engine::Color _fadeColor = engine::Color::clear();
    float _curLerp = 0;
    float _addSpeed = 1;
    float _fromAlpha = 0;
    float _toAlpha = 0;
    bool _isPlay = false;
    int _sceneLoadedId = -1;
};
