#include "game/stage_ui/AreaMark.h"

#include "engine/ui/Image.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenUIColor.h"

REGISTER_COMPONENT(AreaMark, "AreaMark");

void AreaMark::Describe(engine::TypeBuilder<AreaMark>& t) {
    t.Inherits<TargetMark>();
}

void AreaMark::Init() {
    TargetMark::Init();
    upper = ChildImage("Upper");
    icon = ChildImage("icon");
    curState = State::noState;
}

void AreaMark::Init(float ratio) {
    Init();
    ChangeGage(ratio);
}

AreaMark::State AreaMark::StateFor(float ratio) {
    // In double precision, as the timer does: a float 0.8 is a hair above 0.8 and stays green.
    const double r = ratio;
    if (r <= 1 && r > 0.8) return State::state5;
    if (r <= 0.8 && r > 0.6) return State::state4;
    if (r <= 0.6 && r > 0.4) return State::state3;
    if (r <= 0.4 && r > 0.2) return State::state2;
    return State::state1;
}

void AreaMark::ChangeGage(float ratio) {
    if (upper) upper->SetFillAmount(ratio);
    if (!isGameOver) SwitchState(StateFor(ratio));
}

void AreaMark::SwitchState(State state) {
    if (state == curState) return;
    curState = state;
    engine::Color color = StaticData::baseColor5;
    switch (state) {
        case State::noState:
            return;
        case State::state5:
            break;
        case State::state4:
            color = StaticData::baseColor4;
            break;
        case State::state3:
            color = StaticData::baseColor3;
            break;
        case State::state2:
            color = StaticData::baseColor2;
            if (twColor) {
                twColor->_toColor = color;
                twColor->Play();
            }
            break;
        case State::state1:
            color = StaticData::baseColor1;
            if (twColor) {
                // A looping flash picks these up at its next run.
                twColor->_toColor = color;
                twColor->_duration = 0.1f;
            }
            break;
    }
    if (upper) upper->SetColor(color);
}

void AreaMark::GameoverProcess() {
    isGameOver = true;
    // Turned off rather than stopped, so the arrow keeps the colour it has now.
    if (twColor) twColor->SetEnabled(false);
}
