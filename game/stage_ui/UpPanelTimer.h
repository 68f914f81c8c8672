#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/TargetType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The stage's time gauge: seconds left as text and as a fill that changes colour in five steps
// from green to purple (blue to vermillion, with pips, for colour-blind players), flashing its effect ring at
// each step down. Area stages have no time limit and show the cover instead.
class UpPanelTimer : public engine::Behaviour {
public:
    enum class State : int { noState = 0, state5 = 1, state4 = 2, state3 = 3, state2 = 4, state1 = 5 };

    State curState = State::noState;
    engine::Ref<engine::Image> timeGage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> timeCover;
    engine::Ref<engine::Image> timeEffect;
    // Optional: the pips of the colour-blind setting, a cue that needs no colour.
    engine::Ref<engine::Text> timeCue;
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    std::vector<engine::Ref<Tweener::Tween>> effectTweens;
    TargetType targetType = TargetType::Default;
    float maxTime = 0;
    float reverseStageMaxTime = 0;

    void Init(TargetType type);
    void InGameState();
    void TickingTime(float i);
    void SwitchState(State state);
    void PlayEffectTween();
    // Recolours the current state after the colour-blind setting changed, without the flash.
    void RefreshPalette();
    engine::Routine CountTimeText();
    // Starts CountTimeText; the live time of the first playing frame stops it.
    void StartCountTimeText();

    // The gauge's state for a share of the time left, bounds compared in double precision.
    static State StateFor(float share);
    static engine::Color ColorOf(State state);
    static int LevelOf(State state);  // 5 (state5) down to 1
    // One decimal, as the gauge shows seconds.
    static std::string TimeString(float seconds);

    static void Describe(engine::TypeBuilder<UpPanelTimer>& t);

private:
    void ShowCue();

    engine::RoutineHandle countRoutine_;
};
