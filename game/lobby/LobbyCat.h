#pragma once
#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/lobby/ItemSmeller.h"
#include "game/profile/CatInfo.h"

namespace engine {
class Animator;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine
namespace Tweener {
class TweenPosition;
class TweenScale;
}  // namespace Tweener
class AnimatorFunc;
class AStarPathFinder;

// Which idle parameter of the animator the cat's animation events randomise.
enum class LobbyCatAnimation { Sleeping1 = 0, Sleeping2 = 1, Grooming1 = 2, Grooming2 = 3 };

// One cat (or box) of the lobby: its likes and dislikes, its idle, seated and play-fight looks,
// the walk to an item it smells, and the marker of a box that can be opened.
class LobbyCat : public engine::Behaviour, public ItemSmeller {
public:
    int heartRate = 0;
    std::map<int, int> likeSmell;
    std::map<int, int> disLikeSmell;
    int defaultSmell = 0;
    int curSector = 0;
    int curSpot = 0;
    engine::Vector3 targetPos;
    engine::Vector3 startPos;
    bool isMoving = false;
    float curTime = 1;
    int stoneNo = 0;
    LobbyCatAnimation curAniName = LobbyCatAnimation::Sleeping1;

    engine::Ref<AStarPathFinder> aStar;
    engine::Ref<Tweener::TweenPosition> twPos;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the "BG" marker
    engine::Ref<Tweener::TweenScale> catScale;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimatorFunc> aniFunc;
    engine::Ref<engine::CircleCollider2D> col;

    int ID() const { return _ID; }
    int favoriteFntType() const { return _favoriteFntType; }
    int favoriteFntValue() const { return _favoriteFntValue; }
    int likeActValue() const { return _likeActValue; }
    bool archiveCanTap() const { return _archiveCanTap; }

    void Init(const CatInfo& info);
    void RandomAnimatorFunc();
    void FieldAni();
    void FurnitureAni();
    void LeftAni(bool isLeft);
    void FightingAni(bool isLeft);
    void ResetAnimation();
    void SetTweenJump(engine::Vector2 startPos, engine::Vector2 endPos);
    void SetPos(engine::Vector3 target);
    void NextPos();
    void SmellFlavor(int foodID, int value, engine::Vector3 targetPos) override;
    void DesideAct(std::optional<bool> islike, int myValue, int foodValue);
    void SetSad();
    void SetTest();
    void SetNormal();
    void SetArchiveCanTap();
    void SwitchingAction();

    static void Describe(engine::TypeBuilder<LobbyCat>& t);

protected:
    void Update() override;

private:
    void SetInt(const char* name, int value);

    int _ID = 0;
    int _favoriteFntType = 0;
    int _favoriteFntValue = 0;
    int _likeActValue = 0;
    bool _archiveCanTap = false;
};
