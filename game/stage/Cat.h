#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/AnimationCurve.h"
#include "game/foundation/Direction.h"
#include "game/foundation/DyingType.h"
#include "game/stage/EmotionState.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
namespace Tweener {
class TweenPosition;
class TweenScale;
}  // namespace Tweener
class Emotion;

// The movement animation a cat plays after a tic.
enum class NextMoveAniState : int { GameOver = 0, Walk = 1, JumpUp = 2, JumpDown = 3, Jumping = 4 };

// One cat of the stage train: where it stands and stood, its height bookkeeping, its step test
// against the map, its animations and its small pieces of state (hit points, food, bubble).
class Cat : public engine::Behaviour {
public:
    int ID() const { return id; }
    engine::Vector2 lastCoord() const { return _lastCoord; }
    engine::Vector2 curCoord() const { return _curCoord; }

    virtual void Init(int id, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
                      const engine::AnimationCurve& animationCurve);
    virtual void DoUpdate() {}
    // False, after starting the game over, when the step is not allowed.
    virtual bool SetNextPos(engine::Vector2 nextCoord);
    virtual void SetHighValue(int nextHigh);
    virtual void SetAniFalling();
    virtual void SetAniShocking();
    virtual void SetAniHitHigh();
    virtual void SetAniHitEdge();
    virtual void SetAniAngry();

    // The step test: edge first, then a wall, then a fall; a jump of one level is allowed.
    DyingType CanGoNextCoord(engine::Vector2 nextCoord);
    void MovingCat();
    // The same with the frame time read once for the whole train: in slowed time each reading of
    // the game clock consumes it, so a second cat would read 0.
    void MovingCat(float deltaTime);
    void SetAnimation(NextMoveAniState state);
    void SetNextAnimation();
    void ResetAnimatorParams();
    void SetRenderSortlayer();
    void SetAniDie();
    void EmotionExpression(EmotionState state);
    void BiteFood(bool Bite);
    // False, after starting the game over, when the cat had no point left.
    bool DamageCatHP();
    void RecoverCatHP();
    engine::Vector3 RandomPosForSpirit();
    void MeetTarget();

    int id = 0;
    engine::Ref<engine::Animator> animator;
    engine::AnimationCurve aniCurve = engine::AnimationCurve::Linear();
    engine::Vector3 lastHighVec{};
    engine::Vector3 curHighVec{};
    engine::Vector3 fallingVec{};
    engine::Ref<Emotion> emotion;
    int lastHigh = 0;
    int curHigh = 0;
    int nexthigh = 0;
    float highFlaot;
    float movingLerpValue = 0;
    bool isLeftWalk = true;
    std::string beforeStateName;
    std::string aniName;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    NextMoveAniState nextMoveAniState = NextMoveAniState::Walk;
    Direction catDirection = Direction::Default;
    engine::Ref<Tweener::TweenPosition> tween_Position;
    engine::Ref<Tweener::TweenScale> twMeetTarget;
    DyingType dyingType = DyingType::Default;
    bool isBitingFood = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> biteFoods;
    int catHP = 1;
    engine::Ref<engine::Collider2D> boxCollider;

    Cat();

protected:
    engine::Vector2 _lastCoord{};
    engine::Vector2 _curCoord{};

    void AddSortingOrder(int delta);
};
