/*
 * Sets up the top panel's target, timer and catnip parts and runs its entrance. Init finds the
 * parts, passes each the target type, gathers the entrance tweens and puts the parts in their
 * in-game state. PlayEntrance later plays those tweens and starts the time count, so it needs Init
 * first. Parts that are not found are skipped.
 */
#include "game/stage_ui/GameUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/UpPanelCatnip.h"
#include "game/stage_ui/UpPanelTarget.h"
#include "game/stage_ui/UpPanelTimer.h"

REGISTER_COMPONENT(GameUpPanel, "GameUpPanel");

void GameUpPanel::Describe(engine::TypeBuilder<GameUpPanel>&) {}

namespace {
void AddTweensOf(const engine::GameObject* obj, std::vector<engine::Ref<Tweener::Tween>>& out, bool all) {
    if (!obj) return;
    for (Tweener::Tween* t : obj->GetComponents<Tweener::Tween>()) {
        out.emplace_back(t);
        // With all false, only the first tween on the object joins the entrance; the others are
        // left for separate use.
        if (!all) return;
    }
}
}  // namespace

void GameUpPanel::Init(std::function<void()> action, TargetType type) {
    btn = gameObject()->GetComponentInChildren<engine::Button>(true);
    // Each call adds another listener, so a second Init would run the action twice per press.
    if (btn && action) btn->onClick().AddListener(std::move(action));

    upPanelTarget = gameObject()->GetComponentInChildren<UpPanelTarget>(true);
    upPanelTimer = gameObject()->GetComponentInChildren<UpPanelTimer>(true);
    upPanelCatnip = gameObject()->GetComponentInChildren<UpPanelCatnip>(true);
    if (upPanelTarget) upPanelTarget->Init(type);
    if (upPanelTimer) upPanelTimer->Init(type);
    if (upPanelCatnip) upPanelCatnip->Init(type);

    const engine::GameObject* bubble = HudParts::Find(gameObject(), "TalkBubble");
    startTween.clear();
    AddTweensOf(gameObject(), startTween, false);
    AddTweensOf(bubble, startTween, true);
    AddTweensOf(HudParts::Find(gameObject(), "BtnOption"), startTween, false);
    AddTweensOf(HudParts::Find(gameObject(), "Cat"), startTween, false);
    AddTweensOf(upPanelTarget ? upPanelTarget->gameObject() : nullptr, startTween, true);
    AddTweensOf(upPanelTimer ? upPanelTimer->gameObject() : nullptr, startTween, true);
    twScaleTalkBubble = bubble ? bubble->GetComponent<Tweener::TweenUIScale>() : nullptr;

    // Comes last, because the parts must have had their own Init before they enter the in-game
    // state.
    GameState();
}

void GameUpPanel::GameState() {
    if (upPanelTarget) upPanelTarget->InGameState();
    if (upPanelTimer) upPanelTimer->InGameState();
    if (upPanelCatnip) upPanelCatnip->InGameState();
}

void GameUpPanel::CountingTargetNTime() {
    // The routine is started on the target part itself, not on this panel.
    if (upPanelTarget) upPanelTarget->StartRoutine(upPanelTarget->CountTargetNoText());
    if (upPanelTimer) upPanelTimer->StartCountTimeText();
}

engine::Routine GameUpPanel::GoTweens() {
    for (auto& t : startTween)
        if (t) t->Play();
    // A fixed wait counted from the start of the tweens; it does not check whether they have
    // ended.
    co_await engine::Wait::Seconds(4.0f);
    if (!twScaleTalkBubble) co_return;
    // Set only after the wait, so the values do not alter the bubble's run in the entrance above.
    // The scale then goes from narrow and tall (1, 1.5) to wide and flat (2, 0.5).
    twScaleTalkBubble->_fromScale = {1, 1.5f, 0};
    twScaleTalkBubble->_toScale = {2, 0.5f, 0};
    twScaleTalkBubble->Play();
}

void GameUpPanel::PlayEntrance() {
    // Starting the routine does not wait for its four seconds, so the time count runs alongside
    // the tweens.
    StartRoutine(GoTweens());
    if (upPanelTimer) upPanelTimer->StartCountTimeText();
}
