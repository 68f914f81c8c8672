#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/Tweener/Tween.h"
#include "game/stage_ui/HudParts.h"

namespace engine {
class Button;
class Image;
class SpriteAtlas;
class Sprite;
}  // namespace engine

// Base of the pop-up windows. A window is its own object: shown while open, hidden after Init and
// between uses. Parts are found by object name anywhere below the window.
class WinPopUp : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    virtual void Init() {}
    virtual void OpenWindow() {}
    virtual void CloseWindow() {}

    bool isShown() const { return gameObject()->activeSelf(); }

    static void Describe(engine::TypeBuilder<WinPopUp>&) {}

protected:
    template <class T>
    T* Part(std::string_view name) const {
        return HudParts::Get<T>(gameObject(), name);
    }
    engine::GameObject* PartObject(std::string_view name) const;
    void Show(bool on) { gameObject()->SetActive(on); }

    // The T of this window's own scene, hidden ones included; null with "Can't Find <name>".
    template <class T>
    T* FindInScene(const char* name) const {
        if (engine::Scene* scene = gameObject()->scene())
            for (auto& root : scene->roots())
                if (root->alive())
                    if (T* found = root->template GetComponentInChildren<T>(true)) return found;
        engine::Log::Error(std::string("Can't Find ") + name);
        return nullptr;
    }

    std::vector<engine::Ref<Tweener::Tween>> AllTweens() const;
    // activeOnly: only tweens whose objects show, so hidden parts do not run.
    static void PlayTweens(const std::vector<engine::Ref<Tweener::Tween>>& tweens, bool activeOnly = false);
    // Runs what was there first, then more.
    static void Append(Action& to, Action more);
    static void PlaySound(const char* clip);
    // The button's one listener: set-up may run again without doubling what a press does.
    static void OnClick(engine::Button* button, Action action);
    static void SetActive(engine::Component* part, bool on);
    // Wires the check button to onCheck and every button under "BtnFuncList" to onFunc; the
    // function buttons start hidden, for each opening to show the ones it offers.
    void WireButtons(engine::Button* check, std::vector<engine::Ref<engine::Button>>& funcs, Action onCheck,
                     Action onFunc);
    // One press of a button that spends or changes scene acts once per opening: the window closes
    // first, so the action may open it again.
    void RunOnce(bool& pushed, Action& action);
    // The named sprite of the atlas onto image; false, leaving the image as it is, when either is
    // missing.
    static bool SetSprite(engine::Image* image, const engine::SpriteAtlas* atlas, const std::string& name);
};
