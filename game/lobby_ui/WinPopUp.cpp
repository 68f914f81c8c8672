/*
 * Shared helpers for pop-up windows: finding parts, playing tweens and sounds, wiring buttons and
 * chaining actions. Derived windows collect their parts during set-up and call these helpers when
 * opening and closing. Missing parts are mostly tolerated, with null checks inside the helpers, so
 * a layout may lack some of them.
 */
#include "game/lobby_ui/WinPopUp.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/AudioManager.h"

engine::GameObject* WinPopUp::PartObject(std::string_view name) const {
    engine::GameObject* found = HudParts::Find(gameObject(), name);
    if (!found) engine::Log::Error("Can't Find " + std::string(name));
    return found;
}

std::vector<engine::Ref<Tweener::Tween>> WinPopUp::AllTweens() const {
    std::vector<engine::Ref<Tweener::Tween>> out;
    for (Tweener::Tween* t : gameObject()->GetComponentsInChildren<Tweener::Tween>(true)) out.emplace_back(t);
    return out;
}

void WinPopUp::PlayTweens(const std::vector<engine::Ref<Tweener::Tween>>& tweens, bool activeOnly) {
    for (const auto& t : tweens)
        if (t && (!activeOnly || t->gameObject()->activeInHierarchy())) t->Play();
}

// An empty addition changes nothing, and an empty target simply takes the new action. Otherwise
// both are moved into a new lambda, so repeated calls build a chain that runs in the order of
// adding.
void WinPopUp::Append(Action& to, Action more) {
    if (!more) return;
    if (!to) {
        to = std::move(more);
        return;
    }
    to = [first = std::move(to), then = std::move(more)] {
        first();
        then();
    };
}

void WinPopUp::PlaySound(const char* clip) {
    AudioManager::Instance()->PlayOneShot(clip, Channel::Sound);
}

void WinPopUp::SetActive(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

bool WinPopUp::SetSprite(engine::Image* image, const engine::SpriteAtlas* atlas, const std::string& name) {
    engine::Sprite* sprite = image && atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) return false;
    image->SetSprite(sprite);
    return true;
}

void WinPopUp::WireButtons(engine::Button* check, std::vector<engine::Ref<engine::Button>>& funcs,
                           Action onCheck, Action onFunc) {
    OnClick(check, std::move(onCheck));
    funcs.clear();
    if (engine::GameObject* list = PartObject("BtnFuncList"))
        for (engine::Button* b : list->GetComponentsInChildren<engine::Button>(true)) {
            funcs.emplace_back(b);
            // onFunc is copied for each button, as several share it; moving it would leave nothing
            // for the second button.
            OnClick(b, onFunc);
            b->gameObject()->SetActive(false);
        }
}

// The flag is set before anything else, so a further press during closing or during the action
// returns at once. It stays set until the owner clears it for the next opening. The action is
// moved out and its source emptied before the window closes, so an action stored there while this
// one runs is not lost.
void WinPopUp::RunOnce(bool& pushed, Action& action) {
    if (pushed) return;
    pushed = true;
    Action run = std::move(action);
    action = nullptr;
    CloseWindow();
    if (run) run();
}

void WinPopUp::OnClick(engine::Button* button, Action action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}
