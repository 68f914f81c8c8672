#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/AnimationCurve.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/foundation/Direction.h"
#include "game/foundation/DyingType.h"
#include "game/foundation/MonoSingleton.h"

class Cat;
class HeadCat;
namespace engine {
class Prefab;
}

// The train: the head and its followers in order, moved one tile per tic and slid between tics.
class CatManager : public MonoSingleton<CatManager, SingletonScope::Scene> {
public:
    std::vector<engine::Ref<Cat>> catsList;
    engine::AnimationCurve aniCurve = engine::AnimationCurve::Linear();
    engine::Vector2 inputCoord{};
    engine::Vector2 directionCoord{};
    engine::Ref<HeadCat> headCat;
    int curCatNum = 1;

    void Init(engine::Vector2 startCoord, Direction direction);
    // One tic; false when the head's step failed and the game over has been started.
    bool SetNextPosCats();
    void SetNextAnimations();
    void MoveingCats();
    void DoUpdate();
    void InputDir(Direction direction);
    void MakeCat();
    // The cats the lobby picked (GameData.inGameCatLst, the head's own cat left out), still to join
    // the train: one joins behind the tail at each tic until all have.
    std::vector<int> lineUp;
    void AddLineUp(int headID);
    void JoinLineUp();
    // A tail cat of id with its body, behind the last one; false when none could be made.
    bool AppendTailCat(int id, const engine::Prefab* body);
    void MeetTarget();
    void CatDie(DyingType dyingType);
    engine::Vector2 GetCoordHeadCatCur() const;
    engine::Vector2 GetTailCatLastPos() const;
    bool isLastCat(const Cat* cat) const;
    // A turn; staying on course or reversing is not.
    bool IsRightDirection() const;

    static void Describe(engine::TypeBuilder<CatManager>& t);

private:
    engine::Routine MeetTargetRoutine();
};
