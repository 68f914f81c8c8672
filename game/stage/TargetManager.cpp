/*
 * Builds a stage's targets, keeps count of those met and tells the GameManager about each meeting.
 * Init loads the templates for the stage's target type and fills targetList, whose order matters:
 * in the gathering and fight modes targetCount is the index of the next target to show, and in the
 * random mode the index is a RandomSlot. Targets call the Meet methods, which update the count
 * before they report, since the score and the next target depend on it. In the random mode the
 * same eight objects are hidden and shown again at new cells instead of being created anew.
 */
#include "game/stage/TargetManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Area.h"
#include "game/stage/CatBox.h"
#include "game/stage/CatGhost.h"
#include "game/stage/EnemyCat.h"
#include "game/stage/Food.h"
#include "game/stage/FoodBucket.h"
#include "game/stage/GameManager.h"
#include "game/stage/MapManager.h"
#include "game/stage/RandomCatBox.h"
#include "game/stage/RandomCatnip.h"
#include "game/stage/RandomSlowCatBox.h"
#include "game/stage/RandomSpeedCatBox.h"

REGISTER_COMPONENT(TargetManager, "TargetManager")

namespace {
engine::Prefab* LoadTemplate(const std::string& path) {
    return engine::Resources::Load<engine::Prefab>(path);
}

// A point's cell, as the random mode keeps its targets on tile centres.
engine::Vector2 CellOf(engine::Vector2 pos) {
    return {static_cast<float>(static_cast<int>(pos.x - 0.5f)),
            static_cast<float>(static_cast<int>(pos.y - 0.5f))};
}
}  // namespace

template <class T>
T* TargetManager::Place(engine::Prefab* prefab, engine::Vector3 at) {
    // A template that failed to load yields null here, and the generators skip that target or
    // leave its slot empty.
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(prefab, at, engine::Quaternion::Identity(), gameObject());
    T* target = obj ? obj->GetComponent<T>() : nullptr;
    if (!target) {
        engine::Log::Error("Target template without its target");
        return nullptr;
    }
    return target;
}

void TargetManager::Init(TargetType targetType, const std::vector<engine::Vector2>& posArr,
                         const std::vector<int>& valueAArr, const std::vector<int>& valueBArr,
                         engine::Vector2 targetBucketPos, int amountNum) {
    targetList.clear();
    targetCount = 0;
    targetPosArr = posArr;
    targetValueAArr = valueAArr;
    targetValueBArr = valueBArr;
    curTargetType = targetType;
    // Stays 0 until the chosen case has built its targets, so a case left early keeps no amount
    // from an earlier stage.
    targetAmountNum = 0;
    const int positions = static_cast<int>(targetPosArr.size());

    switch (targetType) {
        case TargetType::AreaBase:
            targetAreaObj = LoadTemplate(StaticData::Path_TargetArea);
            GenerateAreas(targetAreaObj);
            targetAmountNum = positions;
            break;
        case TargetType::Food: {
            targetFoodObj = LoadTemplate(StaticData::Path_TargetFood);
            targetFoodBucketObj = LoadTemplate(StaticData::Path_TargetFoodBucket);
            MapManager* map = MapManager::Of(*gameObject());
            if (!map) break;
            const engine::Vector2 c = map->GetTileCenter(targetBucketPos);
            // The bucket stays out of the list: it is never met, only delivered to.
            if (auto* bucket = Place<FoodBucket>(targetFoodBucketObj, c)) bucket->Init(c.y);
            GenerateFoods();
            // The goal is the amount passed in, not the number of food positions.
            targetAmountNum = amountNum;
            break;
        }
        case TargetType::GarheringCat:
            targetCatBoxObj = LoadTemplate(StaticData::Path_TargetCatBox);
            GenerateCatBoxes();
            // All boxes start hidden; with targetCount at 0 this shows the first one.
            ActiveNextTarget();
            targetAmountNum = positions;
            break;
        case TargetType::Fight:
            targetEnemyCatObj = LoadTemplate(StaticData::Path_TargetEnemyCat);
            targetCatGhostObj = LoadTemplate(StaticData::Path_TargetCatGhost);
            GenerateEnemyCats();
            ActiveNextTarget();
            targetAmountNum = positions;
            break;
        case TargetType::AreaBoss1:
            targetAreaBossObj = LoadTemplate(StaticData::Path_TargetAreaBoss);
            GenerateAreas(targetAreaBossObj);
            targetAmountNum = positions;
            break;
        case TargetType::RandomNormal: {
            // The order must match RandomSlot, because the index of a path becomes the index in
            // randomObjs and then in targetList. Swapping two entries would make, for instance,
            // kSpeedUpBox show the slowing box.
            static const std::string* const kPaths[8] = {
                &StaticData::Path_TargetRandomCatBox,         &StaticData::Path_TargetRandomCatnip,
                &StaticData::Path_TargetRandomSpeedCatBox,    &StaticData::Path_TargetRandomSlowCatBox,
                &StaticData::Path_TargetBestScoreCatBox,      &StaticData::Path_TargetTodayBestScoreCatBox,
                &StaticData::Path_TargetStageBestScoreCatBox, &StaticData::Path_TargetNumberCatBox,
            };
            for (size_t i = 0; i < randomObjs.size(); ++i) randomObjs[i] = LoadTemplate(*kPaths[i]);
            MapManager* map = MapManager::Of(*gameObject());
            if (!map) break;
            // All eight targets start on the bucket position's tile, and only the plain random box
            // is visible there.
            GenerateRandomSet(map->GetTileCenter(targetBucketPos));
            targetAmountNum = amountNum;
            break;
        }
        default:
            engine::Log::Error("Wrong Target");
            break;
    }
    // The breaks above leave only the switch, so the random mode's draw range is reset on every
    // Init, whatever the target type.
    curValancingMin = StaticData::defaultValaningIntMin;
    curValancingMax = StaticData::defaultValaningIntMax;
}

void TargetManager::GenerateAreas(engine::Prefab* prefab) {
    // The longest time of all areas is handed to each one beside its own: times of 20, 30 and 25
    // give 30 for all three.
    int maxTime = 0;
    for (int a : targetValueAArr) maxTime = std::max(maxTime, a);
    MapManager* map = MapManager::Of(*gameObject());
    if (!map) return;
    for (size_t i = 0; i < targetPosArr.size(); ++i) {
        const engine::Vector2 c = map->GetTileCenter(targetPosArr[i]);
        Area* area = Place<Area>(prefab, c);
        if (!area) continue;
        // The value lists may be shorter than the position list; an area without an entry gets 0.
        const int time = i < targetValueAArr.size() ? targetValueAArr[i] : 0;
        const int change = i < targetValueBArr.size() ? targetValueBArr[i] : 0;
        area->Init(time, static_cast<float>(maxTime), change, c.y);
        // The height is read at the tile centre and lifts only the Target child, not the root with
        // its trigger.
        area->SetHigh(map->TileInt(c));
        targetList.emplace_back(area);
    }
}

void TargetManager::GenerateFoods() {
    MapManager* map = MapManager::Of(*gameObject());
    if (!map) return;
    for (size_t i = 0; i < targetPosArr.size(); ++i) {
        const engine::Vector2 c = map->GetTileCenter(targetPosArr[i]);
        Food* food = Place<Food>(targetFoodObj, c);
        if (!food) continue;
        food->foodAmount = i < targetValueAArr.size() ? targetValueAArr[i] : 0;
        food->Init(c.y);
        food->SetHigh(map->TileInt(c));
        targetList.emplace_back(food);
    }
}

void TargetManager::GenerateCatBoxes() {
    MapManager* map = MapManager::Of(*gameObject());
    if (!map) return;
    for (size_t i = 0; i < targetPosArr.size(); ++i) {
        const engine::Vector2 c = map->GetTileCenter(targetPosArr[i]);
        CatBox* box = Place<CatBox>(targetCatBoxObj, c);
        if (!box) continue;
        box->Init(c.y);
        box->SetHigh(map->TileInt(c));
        // Hidden until ActiveNextTarget reaches its index, so the boxes appear one at a time in
        // the order of the positions.
        box->gameObject()->SetActive(false);
        targetList.emplace_back(box);
    }
}

void TargetManager::GenerateEnemyCats() {
    MapManager* map = MapManager::Of(*gameObject());
    if (!map) return;
    // Every enemy takes the first position's hit points.
    const int hp = targetValueAArr.empty() ? 0 : targetValueAArr[0];
    for (size_t i = 0; i < targetPosArr.size(); ++i) {
        const engine::Vector2 c = map->GetTileCenter(targetPosArr[i]);
        EnemyCat* enemy = Place<EnemyCat>(targetEnemyCatObj, c);
        if (!enemy) continue;
        enemy->catHP = hp;
        enemy->Init(c.y);
        enemy->SetHigh(map->TileInt(c));
        enemy->gameObject()->SetActive(false);
        targetList.emplace_back(enemy);
    }
}

void TargetManager::GenerateRandomSet(engine::Vector2 f) {
    for (size_t i = 0; i < randomObjs.size(); ++i) {
        Target* target = Place<Target>(randomObjs[i], f);
        // The slots are fixed: a missing template leaves an empty one rather than shifting the rest.
        targetList.emplace_back(target);
        if (!target) continue;
        target->Init(f.y);
        // Only the plain box is lifted to its tile here; the hidden ones get their height from
        // ShowAt when their turn comes.
        if (i != kRandomBox) {
            target->gameObject()->SetActive(false);
        } else if (const MapManager* map = MapManager::Of(*gameObject())) {
            target->SetHigh(map->TileInt(f));
        }
    }
}

void TargetManager::ActiveNextTarget() {
    // After one of three targets is met the index is 1, the second target; after the third it is
    // 3, past the end, and nothing more is shown.
    if (targetCount < 0 || targetCount >= static_cast<int>(targetList.size())) return;
    if (Target* t = targetList[static_cast<size_t>(targetCount)].get()) t->gameObject()->SetActive(true);
}

void TargetManager::DoUpdate() {
    // Only the two area types have timers that this manager must advance.
    if (curTargetType != TargetType::AreaBase && curTargetType != TargetType::AreaBoss1) return;
    const float dt = engine::Time::deltaTime();
    // Every area ticks this frame even after one has run out; the game over takes effect once.
    for (auto& ref : targetList) {
        auto* area = dynamic_cast<Area*>(ref.get());
        // TickingTime returning true means that the area's time has run out; entries that are not
        // areas are passed over.
        if (!area || !area->TickingTime(dt)) continue;
        engine::Log::Info("false");
        // The camera is sent to the area that ran out before the game over starts.
        if (auto* gm = GameManager::Of(*gameObject())) gm->CameraSetLocation(area->transform()->position());
        if (auto* gm = GameManager::Of(*gameObject())) gm->DoGameOver(DyingType::Shocking);
    }
}

void TargetManager::MeetArea(Area& area) {
    // The count goes up before the report, so that a GameManager asking IsAllClear in response
    // sees this area included. The type reported is AreaBase for boss areas too.
    targetCount += 1;
    area.ClearTarget();
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::AreaBase);
}

void TargetManager::MeetCatbox(CatBox& box) {
    targetCount += 1;
    box.gameObject()->SetActive(false);
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::GarheringCat);
}

// Counts one delivery. No target is hidden here, and the type tells the GameManager that it was
// food.
void TargetManager::FillFood() {
    targetCount += 1;
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::Food);
}

void TargetManager::FightCat() {
    targetCount += 1;
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::Fight);
}

void TargetManager::MeetRandomCatbox(RandomCatBox& box) {
    targetCount += 1;
    // The score must be current before MeetTarget, because ActiveRandomNextTarget picks the next
    // box from curScore. The speed and slow boxes below follow the same order.
    if (auto* gm = GameManager::Of(*gameObject())) gm->curScore = targetCount;
    // Hiding must come before the report: the next box may use this same slot, and hiding it
    // afterwards would remove the box just shown.
    box.gameObject()->SetActive(false);
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::RandomNormal);
}

void TargetManager::MeetRandomSpeedCatbox(RandomSpeedCatBox& box) {
    targetCount += 1;
    if (auto* gm = GameManager::Of(*gameObject())) gm->curScore = targetCount;
    box.gameObject()->SetActive(false);
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::SpeedUp);
}

void TargetManager::MeetRandomSlowCatbox(RandomSlowCatBox& box) {
    targetCount += 1;
    if (auto* gm = GameManager::Of(*gameObject())) gm->curScore = targetCount;
    box.gameObject()->SetActive(false);
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetTarget(TargetType::SpeedDown);
}

void TargetManager::MeetRandomCatnip(RandomCatnip& catnip) {
    // Catnip is no goal: it changes neither targetCount nor the score, and once hidden it can be
    // drawn again with a later box.
    catnip.gameObject()->SetActive(false);
    if (auto* gm = GameManager::Of(*gameObject())) gm->MeetCatnip();
}

void TargetManager::RunningSpirit(engine::Vector3 startPos, engine::Vector3 targetPos) {
    // Init loads this template only for the fight mode, so any other mode loads it on first use
    // and keeps it.
    if (!targetCatGhostObj) targetCatGhostObj = LoadTemplate(StaticData::Path_TargetCatGhost);
    CatGhost* ghost = Place<CatGhost>(targetCatGhostObj, startPos);
    if (!ghost) return;
    ghost->Init(targetPos.y);
    const MapManager* map = MapManager::Of(*gameObject());
    if (!map) return;
    // The run ends on the centre of the target's tile, while the start is taken as given.
    const engine::Vector2 end = map->GetTileCenter(engine::Vector2{targetPos.x, targetPos.y});
    ghost->GoRunSprit(startPos, end);
}

bool TargetManager::IsAllClear() const {
    // The random mode is clear only at the exact amount and can go on past it: with an amount of
    // 50, this is true at 50 and false again at 51. The other modes stay clear once the amount is
    // reached.
    if (curTargetType == TargetType::RandomNormal) return targetCount == targetAmountNum;
    return targetCount >= targetAmountNum;
}

int TargetManager::targetAmount() const {
    // The number counts up in the random mode, as targets met, and down in the others, as targets
    // left: 3 met of 10 gives 3 or 7.
    if (curTargetType == TargetType::RandomNormal) return targetCount;
    return targetAmountNum - targetCount;
}

int TargetManager::curTargetNumber() const {
    // Counts from the positions, not from targetAmountNum, so it differs from targetAmount when
    // the goal is an amount of its own, as with food.
    return static_cast<int>(targetPosArr.size()) - targetCount;
}

void TargetManager::GameOverProcess() {
    // Hidden targets are told as well; only empty references are skipped.
    for (auto& t : targetList)
        if (t) t->GameoverProcess();
}

// Widens the draw range step by step. The changes add up over the calls: scores 1 to 15, each
// passed once, raise max by 5 and lower min by 3. A score of 15 moves both ends, and so does 0.
void TargetManager::LevelingStage(int score, int& min, int& max) {
    if (score % 3 == 0) max += 1;
    if (score % 5 == 0) min -= 1;
}

Target* TargetManager::Slot(int index) const {
    // Null for an index past the end, as before Init, and for a slot whose template was missing.
    // Callers pass RandomSlot values, so the index is not negative.
    return index < static_cast<int>(targetList.size()) ? targetList[static_cast<size_t>(index)].get()
                                                       : nullptr;
}

// Returns whole-number cell coordinates, not the centre; callers add 0.5 to each. The cell to
// avoid must be given in the same form, since the comparison is exact.
engine::Vector2 TargetManager::DrawCell(const engine::Vector2* avoid) const {
    const StageInfo& info = GameData::Instance()->stageInfo;
    const int left = static_cast<int>(info.limitLeftDown.x);
    const int down = static_cast<int>(info.limitLeftDown.y);
    const int right = static_cast<int>(info.limitRightUp.x);
    const int up = static_cast<int>(info.limitRightUp.y);
    // With a single cell there is nowhere else to go; take it rather than loop for ever.
    const bool canAvoid = (right - left) * (up - down) > 1;
    for (;;) {
        // A draw that hits the avoided cell is thrown away and repeated, which leaves the other
        // cells' chances equal to each other.
        const engine::Vector2 cell{static_cast<float>(engine::Random::Range(left, right)),
                                   static_cast<float>(engine::Random::Range(down, up))};
        if (!avoid || !canAvoid || cell != *avoid) return cell;
    }
}

void TargetManager::ShowAt(Target& target, engine::Vector2 p) {
    // Expects a tile centre: a y of 3.5 sorts as row 3. The target is moved, sorted and lifted
    // while still hidden and becomes active last, so it never shows at its old place.
    target.ChangePosition(p);
    target.SetSpriteSortOrder(p.y);
    if (const MapManager* map = MapManager::Of(*gameObject())) target.SetHigh(map->TileInt(p));
    target.gameObject()->SetActive(true);
}

// Places the next box and sometimes catnip. The cell is drawn first, then the kind of box: score
// milestones come before the random draw, and that draw's range widens as the score grows.
void TargetManager::ActiveRandomNextTarget() {
    Target* catnip = Slot(kCatnip);
    const bool catnipShown = catnip && catnip->gameObject()->activeSelf();
    engine::Vector2 catnipCell;
    // Only visible catnip blocks a cell; hidden catnip keeps an old position that no longer
    // matters. A centre at 3.5 becomes cell 3, the form that DrawCell compares.
    if (catnipShown) {
        const engine::Vector3 pos = catnip->transform()->position();
        catnipCell = CellOf({pos.x, pos.y});
    }
    const engine::Vector2 cell = DrawCell(catnipShown ? &catnipCell : nullptr);
    const engine::Vector2 p{cell.x + 0.5f, cell.y + 0.5f};

    const GameManager* gm = GameManager::Of(*gameObject());
    const int s = gm ? gm->curScore : 0;
    // Changes the stored range itself, so each call builds on the earlier ones and must happen
    // once per box placed.
    LevelingStage(s, curValancingMin, curValancingMax);
    const int r = engine::Random::Range(curValancingMin, curValancingMax);

    const UserInfoManager* user = UserInfoManager::Instance();
    // The score that meeting this new box will bring; the record and number boxes are matched
    // against it. At a score of 4, n is 5, which calls for the number box unless a record box
    // matches first.
    const int n = s + 1;
    const int level = user->gameLevel();
    const auto& stageHigh = user->listStageHigh();
    // The remainder turns a random stage's id into its place in the list of bests: an id equal to
    // stageOffSet gives index 0.
    const int stageIndex = GameData::Instance()->stageInfo.id % StaticData::stageOffSet;
    const bool stageBest = stageIndex >= 0 && stageIndex < static_cast<int>(stageHigh.size()) &&
                           n == stageHigh[static_cast<size_t>(stageIndex)];
    int slot;
    // The first match wins, so a count that equals several records shows the overall best box.
    // Below level 2 none of the special boxes appear and the random draw alone decides.
    if (level >= 2 && n == user->highScore())
        slot = kBestScoreBox;
    else if (level >= 2 && n == user->todayHighScore())
        slot = kTodayBestBox;
    else if (level >= 2 && stageBest)
        slot = kStageBestBox;
    else if (level >= 2 && n % 5 == 0)
        slot = kNumberBox;
    else if (r < StaticData::valancingLineMin)
        slot = kRandomBox;
    else if (r <= StaticData::valancingLineMax)
        slot = kSlowDownBox;
    else
        slot = kSpeedUpBox;
    if (Target* box = Slot(slot)) ShowAt(*box, p);

    // One chance in six of catnip, never on the new box's cell.
    if (catnip && !catnip->gameObject()->activeSelf() && engine::Random::Range(0, 6) == 3) {
        // The avoided cell is now the new box's, so the two can share a tile only where the limits
        // hold a single cell.
        const engine::Vector2 nipCell = DrawCell(&cell);
        ShowAt(*catnip, {nipCell.x + 0.5f, nipCell.y + 0.5f});
    }
}
