#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/Tweener/TweenUIScale.h"
#include "game/foundation/TargetType.h"

namespace engine {
class Button;
}  // namespace engine
class UpPanelCatnip;
class UpPanelTarget;
class UpPanelTimer;

// The stage's top panel: targets and best scores, the time gauge, catnip and the pause button,
// with its entrance animation.
class GameUpPanel : public engine::Behaviour {
public:
    engine::Ref<UpPanelTarget> upPanelTarget;
    engine::Ref<UpPanelTimer> upPanelTimer;
    engine::Ref<UpPanelCatnip> upPanelCatnip;
    engine::Ref<engine::Button> btn;
    std::vector<engine::Ref<Tweener::Tween>> startTween;
    engine::Ref<Tweener::TweenUIScale> twScaleTalkBubble;

    void Init(std::function<void()> action, TargetType type);
    void GameState();
    void CountingTargetNTime();
    engine::Routine GoTweens();
    // The stage start's show: the panel slides in (GoTweens) while the time gauge counts up to
    // the stage's time.
    void PlayEntrance();

    static void Describe(engine::TypeBuilder<GameUpPanel>& t);
};
