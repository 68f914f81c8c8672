#pragma once
#include "engine/core/Ref.h"
#include "game/stage_ui/TargetMark.h"

// The mark of an area: its icon and a gauge of the area's time left, coloured like the stage
// timer (with its pips under the colour-blind setting); the arrow starts flashing once the time runs low.
class AreaMark : public TargetMark {
public:
    enum class State : int { noState = 0, state5 = 1, state4 = 2, state3 = 3, state2 = 4, state1 = 5 };

    State curState = State::noState;
    engine::Ref<engine::Image> upper;  // "Upper", the filled gauge
    engine::Ref<engine::Image> icon;
    bool isGameOver = false;

    void Init() override;
    // Init, then the gauge at ratio (the area's share of the stage's longest time).
    void Init(float ratio);
    void ChangeGage(float ratio) override;
    void SwitchState(State state);
    void GameoverProcess() override;
    // Recolours the current state after the colour-blind setting changed.
    void RefreshPalette();

    // The gauge state for a share of time left, as the stage timer picks it.
    static State StateFor(float ratio);
    static int LevelOf(State state);  // 5 (state5) down to 1

    static void Describe(engine::TypeBuilder<AreaMark>& t);

private:
    // The child "Cue" (with "CueText"), shown with the colour-blind setting: pips for the state.
    void ShowCue();
};
