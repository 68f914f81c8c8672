#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/TargetType.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class Target;
class Area;
class CatBox;
class RandomCatBox;
class RandomSpeedCatBox;
class RandomSlowCatBox;
class RandomCatnip;

// The stage's targets: made from the stage info, counted as they are met, the area timers, and in
// the random mode where the next box shows and which one it is.
class TargetManager : public MonoSingleton<TargetManager, SingletonScope::Scene> {
public:
    // Fixed slots of the random mode's eight targets.
    enum RandomSlot : int {
        kRandomBox = 0,
        kCatnip = 1,
        kSpeedUpBox = 2,
        kSlowDownBox = 3,
        kBestScoreBox = 4,
        kTodayBestBox = 5,
        kStageBestBox = 6,
        kNumberBox = 7,
    };

    std::vector<engine::Ref<Target>> targetList;
    std::vector<engine::Vector2> targetPosArr;
    std::vector<int> targetValueAArr;
    std::vector<int> targetValueBArr;
    int targetCount = 0;
    int targetAmountNum = 0;
    TargetType curTargetType = TargetType::Default;
    int curValancingMin = 0;
    int curValancingMax = 0;
    engine::Ref<Target> curTarget;  // not used

    engine::Prefab* targetAreaObj = nullptr;
    engine::Prefab* targetAreaBossObj = nullptr;
    engine::Prefab* targetFoodObj = nullptr;
    engine::Prefab* targetFoodBucketObj = nullptr;
    engine::Prefab* targetCatBoxObj = nullptr;
    engine::Prefab* targetEnemyCatObj = nullptr;
    engine::Prefab* targetCatGhostObj = nullptr;
    std::array<engine::Prefab*, 8> randomObjs{};

    void Init(TargetType targetType, const std::vector<engine::Vector2>& targetPosArr,
              const std::vector<int>& targetValueAArr, const std::vector<int>& targetValueBArr,
              engine::Vector2 targetBucketPos, int targetAmountNum);
    void DoUpdate();
    void ActiveNextTarget();
    void ActiveRandomNextTarget();

    void MeetArea(Area& area);
    void MeetCatbox(CatBox& box);
    void MeetRandomCatbox(RandomCatBox& box);
    void MeetRandomSpeedCatbox(RandomSpeedCatBox& box);
    void MeetRandomSlowCatbox(RandomSlowCatBox& box);
    void MeetRandomCatnip(RandomCatnip& catnip);
    void FillFood();
    void FightCat();
    void RunningSpirit(engine::Vector3 startPos, engine::Vector3 targetPos);

    bool IsAllClear() const;
    bool IsThereFood() const { return !targetList.empty(); }
    int targetAmount() const;
    int curTargetNumber() const;
    void GameOverProcess();
    static void LevelingStage(int score, int& min, int& max);

private:
    // Places a target of the template on the tile of p, under this manager; null if it has no Target.
    template <class T>
    T* Place(engine::Prefab* prefab, engine::Vector3 at);
    void GenerateAreas(engine::Prefab* prefab);
    void GenerateFoods();
    void GenerateCatBoxes();
    void GenerateEnemyCats();
    void GenerateRandomSet(engine::Vector2 f);
    // A cell inside the limits, as its centre, other than the one holding avoid (if given).
    engine::Vector2 DrawCell(const engine::Vector2* avoid) const;
    Target* Slot(int index) const;
    void ShowAt(Target& target, engine::Vector2 p);
};
