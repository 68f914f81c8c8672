#pragma once
#include "game/stage/Cat.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class HeadCatArrow;

// The steered cat at the front of the train: carries the direction arrow and the crash and speed
// effects, and ends the game when it runs into its own train.
class HeadCat : public Cat {
public:
    engine::Ref<engine::GameObject> catTran;
    engine::Ref<HeadCatArrow> objArrow;
    engine::Ref<engine::ParticleSystem> SpeedUpEff;
    engine::Ref<engine::ParticleSystem> SlowDownEff;
    engine::Ref<engine::ParticleSystem> bangEff;
    engine::Ref<engine::ParticleSystem> bangEdgeEff;

    void Init(int id, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
              const engine::AnimationCurve& animationCurve) override;
    bool SetNextPos(engine::Vector2 nextCoord) override;
    void SetHighValue(int nextHigh) override;
    void SetAniFalling() override;
    void SetAniHitHigh() override;
    void SetAniHitEdge() override;
    void SetAniShocking() override;
    void DoUpdate() override;

    void TweenArrow(Direction direction);
    void PlayEffSpeedUp();
    void PlayEffSlowDown();
    void PlayEffBang(bool isEdge);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
