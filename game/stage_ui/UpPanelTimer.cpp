/*
 * Shows the remaining stage time as text, gauge and colour. Each tick turns the time into a share
 * of the full stage time, the share into one of five states, and a change of state into new
 * colours and a flash. Before ticking starts, a routine can count the text up to the full time.
 * Area stages show a cover instead and never subscribe to the clock.
 */
#include "game/stage_ui/UpPanelTimer.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/profile/EventManager.h"
#include "game/profile/StatePalette.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(UpPanelTimer, "UpPanelTimer");

void UpPanelTimer::Describe(engine::TypeBuilder<UpPanelTimer>&) {}

namespace {
void Gather(engine::GameObject* obj, std::vector<engine::Ref<Tweener::Tween>>& out) {
    out.clear();
    if (!obj) return;
    for (Tweener::Tween* t : obj->GetComponents<Tweener::Tween>()) out.emplace_back(t);
}
void PlayAll(const std::vector<engine::Ref<Tweener::Tween>>& list) {
    for (const auto& t : list)
        if (t) t->Play();
}
}  // namespace

std::string UpPanelTimer::TimeString(float seconds) {
    char buf[32];
    // One decimal is kept, so -0.04 prints as "-0.0" and is corrected below, while -0.06 would
    // print as "-0.1" and stay.
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(seconds));
    // The last frame before the time-out reads a hair below zero.
    if (std::string(buf) == "-0.0") return "0.0";
    return buf;
}

// Splits the share into five bands, so 0.5 gives state3. Whatever fits none of the upper four,
// including a share above 1 or not above 0, ends as state1.
UpPanelTimer::State UpPanelTimer::StateFor(float share) {
    const double r = share;
    if (r <= 1.0 && r > 0.8) return State::state5;
    if (r <= 0.8 && r > 0.6) return State::state4;
    if (r <= 0.6 && r > 0.4) return State::state3;
    if (r <= 0.4 && r > 0.2) return State::state2;
    return State::state1;
}

engine::Color UpPanelTimer::ColorOf(State state) {
    return StatePalette::Of(LevelOf(state));
}

// The subtraction reverses the enum order, so more time left gives a higher level. noState shares
// the lowest level, 1.
int UpPanelTimer::LevelOf(State state) {
    // state5 is the first state and has the most time left.
    return state == State::noState ? 1 : 6 - static_cast<int>(state);
}

void UpPanelTimer::Init(TargetType type) {
    engine::GameObject* root = gameObject();
    timeGage = HudParts::Get<engine::Image>(root, "TimeGage");
    timeText = HudParts::Get<engine::Text>(root, "TimeText");
    timeCover = HudParts::Get<engine::Image>(root, "Cover");
    timeEffect = HudParts::Get<engine::Image>(root, "Effect");
    if (engine::GameObject* cue = HudParts::Find(root, "Cue")) timeCue = cue->GetComponent<engine::Text>();
    Gather(timeCover ? timeCover->gameObject() : nullptr, tweens);
    Gather(timeEffect ? timeEffect->gameObject() : nullptr, effectTweens);
    targetType = type;
    // StateFor never returns noState, so the first tick always counts as a change and paints the
    // gauge.
    curState = State::noState;

    maxTime = static_cast<float>(GameData::Instance()->stageInfo.stageTime);
    // Stored as a reciprocal so that a tick only multiplies: with 60 seconds, 30 left gives a
    // share of 0.5. A timed stage therefore needs a stageTime other than zero.
    reverseStageMaxTime = 1 / maxTime;
    if (timeText) timeText->SetText("0");

    if (type == TargetType::AreaBase) {
        if (timeGage) timeGage->gameObject()->SetActive(false);
        if (timeText) timeText->gameObject()->SetActive(false);
        if (timeCover) timeCover->gameObject()->SetActive(true);
        return;
    }
    PlayAll(tweens);
}

void UpPanelTimer::InGameState() {
    if (targetType == TargetType::AreaBase) return;
    EventManager::Instance()->DisplayGameTime.Subscribe(this, &UpPanelTimer::TickingTime);
}

void UpPanelTimer::TickingTime(float i) {
    // The count-up writes the same text, so it has to end before the real time is drawn, or the
    // two would overwrite each other.
    if (!countRoutine_.done()) StopRoutine(countRoutine_);
    if (timeText) timeText->SetText(TimeString(i));
    const float r = i * reverseStageMaxTime;
    if (timeGage) timeGage->SetFillAmount(r);
    SwitchState(StateFor(r));
}

void UpPanelTimer::SwitchState(State state) {
    // Ticks within the same band end here, so the flash plays once per change and not on every
    // tick.
    if (state == curState) return;
    // Set before ShowCue, which reads curState to choose the pips.
    curState = state;
    const engine::Color color = ColorOf(state);
    if (timeGage) timeGage->SetColor(color);
    ShowCue();
    // Full time left is the calm state: no recolouring of the ring and no flash.
    if (state == State::state5) return;
    if (timeEffect) timeEffect->SetColor(color);
    PlayEffectTween();
}

// Repaints the current state after a palette change. SwitchState can't do this because it returns
// early on an unchanged state, and no flash is played here.
void UpPanelTimer::RefreshPalette() {
    if (curState == State::noState) return;
    if (timeGage) timeGage->SetColor(ColorOf(curState));
    if (timeEffect && curState != State::state5) timeEffect->SetColor(ColorOf(curState));
    ShowCue();
}

void UpPanelTimer::ShowCue() {
    if (!timeCue) return;
    // The cue needs the colour-blind setting, a state already reached and a timed stage. If one is
    // missing its object is switched off.
    const bool on =
        StatePalette::colorBlind() && curState != State::noState && targetType != TargetType::AreaBase;
    timeCue->gameObject()->SetActive(on);
    if (on) timeCue->SetText(StatePalette::Pips(LevelOf(curState)));
}

void UpPanelTimer::PlayEffectTween() {
    PlayAll(effectTweens);
}

engine::Routine UpPanelTimer::CountTimeText() {
    co_await engine::Wait::Seconds(2.5f);
    float p = 0;
    while (p < 1) {
        if (timeText) timeText->SetText(TimeString(maxTime * p));
        p += 2 * engine::Time::deltaTime();
        co_await engine::Wait::NextFrame();
    }
    // The loop leaves before p reaches 1, so the full time is written separately to end on the
    // exact value.
    if (timeText)
        timeText->SetText(TimeString(static_cast<float>(GameData::Instance()->stageInfo.stageTime)));
}

void UpPanelTimer::StartCountTimeText() {
    // Ends a count-up still in progress so that only one runs. The handle is kept for TickingTime
    // to stop it.
    if (!countRoutine_.done()) StopRoutine(countRoutine_);
    countRoutine_ = StartRoutine(CountTimeText());
}
