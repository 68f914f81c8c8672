/*
 * Keeps the cats of the train in catsList, head first, and moves them tile by tile. Init makes the
 * head; MakeCat and the queue in lineUp add followers through AppendTailCat. InputDir only stores
 * a direction, which SetNextPosCats may turn into the course at the next tic, before it steps the
 * head, sends each follower after the one ahead and lets one waiting cat join. MoveingCats hands
 * the frame time to the cats between tics. Init has to make the head first, since JoinLineUp and
 * MakeCat do nothing while the list is empty.
 */
#include "game/stage/CatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/DirectionUtil.h"
#include "game/foundation/GameTime.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "game/stage/TailCat.h"

REGISTER_COMPONENT(CatManager, "CatManager")

void CatManager::Describe(engine::TypeBuilder<CatManager>& t) {
    t.Field("aniCurve", &CatManager::aniCurve);
}

namespace {

engine::GameObject* CreateBody(const engine::Prefab* body, engine::Vector2 at, engine::GameObject* parent) {
    if (!body) {
        engine::Log::Error("Can't Find cat body");
        return nullptr;
    }
    return engine::Instantiate(body, engine::Vector3{at.x, at.y, 0}, engine::Quaternion::Identity(), parent);
}

}  // namespace

void CatManager::Init(engine::Vector2 startCoord, Direction direction) {
    // Both start equal, so IsRightDirection stays false and the train runs straight until a turn
    // is entered.
    inputCoord = directionCoord = DirectionUtil::DirToVec(direction);
    const std::vector<int>& ids = UserInfoManager::Instance()->catIDs();
    const int c0 = ids.empty() ? StaticData::naviID : ids[0];
    const auto& bodies = GameData::Instance()->catObjs;
    // naviID takes body 0 whatever its own value; other ids index catObjs directly. An id out of
    // range gives null, which CreateBody logs, and the train stays empty.
    const engine::Prefab* body = c0 == StaticData::naviID ? bodies[0]
                                 : c0 >= 0 && c0 < static_cast<int>(bodies.size())
                                     ? bodies[static_cast<size_t>(c0)]
                                     : nullptr;
    engine::GameObject* obj = CreateBody(body, startCoord, gameObject());
    if (!obj) return;
    HeadCat* head = obj->AddComponent<HeadCat>();
    head->Init(c0, startCoord, direction, 0, aniCurve);
    headCat = head;
    catsList.emplace_back(head);
    AddLineUp(c0);
}

void CatManager::AddLineUp(int headID) {
    lineUp.clear();
    for (int id : GameData::Instance()->inGameCatLst)
        if (id != headID) lineUp.push_back(id);
}

void CatManager::JoinLineUp() {
    if (lineUp.empty() || catsList.empty()) return;
    const int id = lineUp.front();
    // The id leaves the queue before the remaining checks, so a cat that can't be added is not
    // tried again at the next tic.
    lineUp.erase(lineUp.begin());
    if (static_cast<int>(catsList.size()) >= StaticData::catMaxCount) return;
    const auto& bodies = GameData::Instance()->catObjs;
    const engine::Prefab* body =
        id > 0 && id < static_cast<int>(bodies.size()) ? bodies[static_cast<size_t>(id)] : nullptr;
    AppendTailCat(id, body);
}

bool CatManager::SetNextPosCats() {
    // The course changes only here, once a tic and before the first step, so the whole train works
    // from one direction during the tic.
    if (IsRightDirection()) directionCoord = inputCoord;
    // Front to back is required, because each follower reads the lastCoord that the cat ahead has
    // just updated. With the head going from (3,0) to (4,0), the second cat is sent to (3,0).
    for (size_t i = 0; i < catsList.size(); ++i) {
        Cat* cat = catsList[i].get();
        if (!cat) continue;
        if (i == 0) {
            // A failed head step ends the tic at once: no follower moves and nobody joins.
            if (!cat->SetNextPos(cat->curCoord() + directionCoord)) return false;
        } else if (Cat* ahead = catsList[i - 1].get()) {
            // The cat ahead has moved already: its lastCoord is the tile it has just left.
            cat->SetNextPos(ahead->lastCoord());
        }
    }
    // The lobby's line-up files out behind the train, one cat a tic, so none stands on another.
    JoinLineUp();
    return true;
}

bool CatManager::IsRightDirection() const {
    // With the course at (1,0), an input of (1,0) or (-1,0) gives false and the course stays,
    // while (0,1) gives true.
    return !(inputCoord == directionCoord) && !(inputCoord == -directionCoord);
}

void CatManager::SetNextAnimations() {
    for (auto& cat : catsList)
        if (cat) cat->SetAnimation(cat->nextMoveAniState);
}

void CatManager::MoveingCats() {
    const float dt = GameTime::deltaTime();
    for (auto& cat : catsList)
        if (cat) cat->MovingCat(dt);
}

void CatManager::DoUpdate() {
    for (auto& cat : catsList)
        if (cat) cat->DoUpdate();
}

void CatManager::InputDir(Direction direction) {
    // The arrow turns for every input, also for a reversal the train will ignore.
    if (headCat) headCat->TweenArrow(direction);
    // Overwrites the previous input, so of several directions entered between two tics only the
    // last one counts.
    inputCoord = DirectionUtil::DirToVec(direction);
}

bool CatManager::AppendTailCat(int id, const engine::Prefab* body) {
    // On the tile the tail has just left, as a cat that joins during play.
    const engine::Vector2 last = GetTailCatLastPos();
    MapManager* map = MapManager::Of(*gameObject());
    if (!map) return false;
    engine::GameObject* obj = CreateBody(body, map->GetTileCenter(last), gameObject());
    if (!obj) return false;
    TailCat* tail = obj->AddComponent<TailCat>();
    // The size is read before the cat is added, so it is the new cat's index: with three cats in
    // the list it gets 3, as the head got 0. The emplace_back must stay after this call.
    tail->Init(id, last, DirectionUtil::VecToDir(directionCoord), static_cast<int>(catsList.size()),
               aniCurve);
    catsList.emplace_back(tail);
    return true;
}

void CatManager::MakeCat() {
    const std::vector<int>& ids = UserInfoManager::Instance()->catIDs();
    // curCatNum is the next index into ids. It starts at 1 because entry 0 belongs to the head
    // that Init makes.
    if (curCatNum >= StaticData::catMaxCount || curCatNum >= static_cast<int>(ids.size()) || catsList.empty())
        return;
    const int id = ids[static_cast<size_t>(curCatNum)];
    GameData* data = GameData::Instance();
    const engine::Prefab* body = nullptr;
    // The order of the tests matters: id 0 gets a random balloon body even when ids[0] is 0 too,
    // and a repeat of the head's id gets body 0 before the plain index is tried.
    if (id == 0)
        body = data->balloonObjs[static_cast<size_t>(engine::Random::Range(0, StaticData::balloonMaxCount))];
    else if (id == ids[0])
        body = data->catObjs[0];
    else if (id > 0 && id < static_cast<int>(data->catObjs.size()))
        body = data->catObjs[static_cast<size_t>(id)];

    // Advances only on success, so a cat that could not be made is tried again at the next call.
    if (AppendTailCat(id, body)) curCatNum += 1;
}

void CatManager::MeetTarget() {
    StartRoutine(MeetTargetRoutine());
}

engine::Routine CatManager::MeetTargetRoutine() {
    // Reads the length each step, so cats that join during the pop get it too.
    for (size_t i = 0; i < catsList.size(); ++i) {
        if (Cat* cat = catsList[i].get()) cat->MeetTarget();
        // The gap makes the pop travel down the train: the cat at index 3 starts at least about
        // 0.15 seconds after the head. An empty entry still takes its gap.
        co_await engine::Wait::Seconds(0.05f);
    }
}

void CatManager::CatDie(DyingType dyingType) {
    // The animation is chosen once, before the loop, so an unknown type returns without touching a
    // cat. The methods are virtual, and a call through a member pointer still reaches a subclass's
    // override.
    void (Cat::*die)() = nullptr;
    switch (dyingType) {
        case DyingType::Falling:
            die = &Cat::SetAniFalling;
            break;
        case DyingType::Shocking:
            die = &Cat::SetAniShocking;
            break;
        case DyingType::HitHigh:
            die = &Cat::SetAniHitHigh;
            break;
        case DyingType::CatHit:
            die = &Cat::SetAniAngry;
            break;
        case DyingType::EdgeHit:
            die = &Cat::SetAniHitEdge;
            break;
        default:
            engine::Log::Error("Wrong Die");
            return;
    }
    for (auto& cat : catsList)
        if (cat) (cat.get()->*die)();
}

engine::Vector2 CatManager::GetCoordHeadCatCur() const {
    return headCat ? headCat->curCoord() : engine::Vector2{};
}

engine::Vector2 CatManager::GetTailCatLastPos() const {
    // Searches from the back past empty references. With no cat at all the result is the zero
    // vector, which can't be told apart from a real tile (0,0).
    for (auto it = catsList.rbegin(); it != catsList.rend(); ++it)
        if (*it) return (*it)->lastCoord();
    return {};
}

bool CatManager::isLastCat(const Cat* cat) const {
    return !catsList.empty() && catsList.back().get() == cat;
}
