#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/TargetType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The top panel's target count and the three best scores (ever, today, this stage), each of which
// turns into a star and a grand-slam count once there is one.
class UpPanelTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Text> highText;
    engine::Ref<engine::Text> stageHighText;
    engine::Ref<engine::Text> todayHighText;
    engine::Ref<engine::Text> best;
    engine::Ref<engine::Text> todayBest;
    engine::Ref<engine::Text> stageBest;
    engine::Ref<engine::Image> targetIcon;
    engine::Ref<engine::Image> highStar;
    engine::Ref<engine::Image> stageHighStar;
    engine::Ref<engine::Image> todayHighStar;
    std::vector<engine::Ref<Tweener::Tween>> twTargetText;

    void Init(TargetType type);
    void InGameState();
    void ShowTargetAmount();
    void ShowHighScoreAmount();
    void ShowTodayHighScoreAmount();
    void ShowStageHighScoreAmount();
    engine::Routine CountTargetNoText();

    // "count / goal": in the random mode the boxes collected, otherwise the targets left.
    std::string TargetCountText() const;
    // The number the count shows, without the goal.
    int CurrentTargetCount() const;

    static void Describe(engine::TypeBuilder<UpPanelTarget>& t);
};
