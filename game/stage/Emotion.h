#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/stage/EmotionState.h"

// The speech bubble above a stage cat: pops in with one picture for a moment, then pops out.
// Child i of the bubble is the picture of EmotionState i.
class Emotion : public engine::Behaviour {
public:
    // The bubble's own pop in and out.
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    // The tweens of each picture's tree, by picture.
    std::vector<std::vector<engine::Ref<Tweener::Tween>>> emotionTweens;
    int beforeEmotion = 0;

    // Collects the tweens and hides every picture.
    void Init();
    // A newer expression cuts the running one short; the older picture stays shown beneath it.
    void DoEmotion(EmotionState emotion);

    static void Describe(engine::TypeBuilder<Emotion>& t);

private:
    engine::Routine Bubble(int emotion);

    engine::RoutineHandle bubble_;
};
