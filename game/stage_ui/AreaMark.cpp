/*
 * Shows an area's remaining time as a gauge fill, a colour and an optional cue. ChangeGage takes
 * the ratio, StateFor turns it into one of five bands, and SwitchState recolours only when the
 * band changes. RefreshPalette repaints the current band without a change of state. Init must come
 * first, because it finds the images and resets the band.
 */
#include "game/stage_ui/AreaMark.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenUIColor.h"
#include "game/profile/StatePalette.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(AreaMark, "AreaMark");

void AreaMark::Describe(engine::TypeBuilder<AreaMark>& t) {
    t.Inherits<TargetMark>();
}

void AreaMark::Init() {
    TargetMark::Init();
    upper = ChildImage("Upper");
    icon = ChildImage("icon");
    // StateFor does not return noState, so the first ChangeGage after this counts as a change and
    // paints the gauge, unless the game is over.
    curState = State::noState;
}

void AreaMark::Init(float ratio) {
    Init();
    ChangeGage(ratio);
}

AreaMark::State AreaMark::StateFor(float ratio) {
    // In double precision, as the timer does: a float 0.8 is a hair above 0.8 and stays green.
    const double r = ratio;
    // Each band includes its upper bound and leaves out its lower one: 0.5 gives state3 and 0.25
    // gives state2.
    if (r <= 1 && r > 0.8) return State::state5;
    if (r <= 0.8 && r > 0.6) return State::state4;
    if (r <= 0.6 && r > 0.4) return State::state3;
    if (r <= 0.4 && r > 0.2) return State::state2;
    return State::state1;
}

void AreaMark::ChangeGage(float ratio) {
    if (upper) upper->SetFillAmount(ratio);
    // After game over the fill still follows the ratio, but the colour and the cue stay as they
    // are.
    if (!isGameOver) SwitchState(StateFor(ratio));
}

int AreaMark::LevelOf(State state) {
    // States count up as time runs out while levels count down: state4 has value 2, so its level
    // is 6 - 2 = 4.
    return state == State::noState ? 1 : 6 - static_cast<int>(state);
}

void AreaMark::SwitchState(State state) {
    // ChangeGage may be called repeatedly within one band; without this return, each call in
    // state2 would play the flash again.
    if (state == curState) return;
    curState = state;
    if (state == State::noState) return;
    const engine::Color color = StatePalette::Of(LevelOf(state));
    if (state == State::state2 && twColor) {
        twColor->_toColor = color;
        twColor->Play();
    }
    if (state == State::state1 && twColor) {
        // A looping flash picks these up at its next run.
        twColor->_toColor = color;
        twColor->_duration = 0.1f;
    }
    if (upper) upper->SetColor(color);
    ShowCue();
}

void AreaMark::RefreshPalette() {
    if (curState == State::noState) return;
    const engine::Color color = StatePalette::Of(LevelOf(curState));
    if (upper) upper->SetColor(color);
    // Only the target colour changes; Play is not called, so a colour change does not start the
    // flash anew.
    if (twColor && (curState == State::state2 || curState == State::state1)) twColor->_toColor = color;
    ShowCue();
}

void AreaMark::ShowCue() {
    engine::GameObject* cue = HudParts::Find(gameObject(), "Cue");
    if (!cue) return;
    const bool on = StatePalette::colorBlind() && curState != State::noState;
    cue->SetActive(on);
    if (engine::GameObject* text = HudParts::Find(cue, "CueText"); text && on)
        if (auto* t = text->GetComponent<engine::Text>()) t->SetText(StatePalette::Pips(LevelOf(curState)));
}

void AreaMark::GameoverProcess() {
    isGameOver = true;
    // Turned off rather than stopped, so the arrow keeps the colour it has now.
    if (twColor) twColor->SetEnabled(false);
}
