#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/stage/Target.h"

namespace engine {
class Animator;
class CircleCollider2D;
class ParticleSystem;
}  // namespace engine
namespace Tweener {
class Tween;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Tweener

// A spot the head cat must reach before its own timer runs out. Its colour and blinking show the
// share of the stage's longest time still left; the flag's height shows the same share.
class Area : public Target {
public:
    enum class State : int { noState = 0, state5 = 1, state4 = 2, state3 = 3, state2 = 4, state1 = 5 };

    State curState = State::noState;
    float timeSec = 0;
    float inverseMaxTime = 0;
    int changeInt = 0;
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::SpriteRenderer> areaRend;
    engine::Ref<engine::SpriteRenderer> areaCoreRend;
    engine::Ref<engine::SpriteRenderer> areaBrinkingRend;
    engine::Ref<engine::Transform> flagTrans;
    engine::Ref<engine::SpriteRenderer> beforeFlag;
    engine::Ref<engine::SpriteRenderer> afterFlag;
    engine::Ref<engine::SpriteRenderer> stickRend;
    std::vector<engine::Ref<Tweener::Tween>> twArea;
    engine::Ref<Tweener::TweenAlpha> twAreaCore;
    engine::Ref<Tweener::TweenAlpha> twAreaBlinking;
    engine::Ref<Tweener::TweenPosition> twFlagPos;
    engine::Ref<Tweener::TweenScale> twFlagScale;
    engine::Color color5, color4, color3, color2, color1;

    Area();

    void Init(int time, float max, int ChangeAniInt, float sortLayerY);
    // True when the time has run out this frame or before.
    bool TickingTime(float time);
    void ClearTarget();
    void SwitchState(State state);
    // Recolours the current state after the colour-blind setting changed.
    void RefreshPalette();
    void GameOverTw();
    float ReturnTime() override { return timeSec * inverseMaxTime; }
    void GameoverProcess() override;
    void HitHeadCat(engine::Collider2D& col) override;

    static void Describe(engine::TypeBuilder<Area>& t);

private:
    // The child "Target/Cue" of pips "Pip1".."Pip5", shown with the colour-blind setting.
    void ShowCue();

private:
    using Target::Init;
};
