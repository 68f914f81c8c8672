#include "game/stage/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/DirectionUtil.h"
#include "game/stage/CatGhost.h"
#include "game/stage/CatManager.h"
#include "game/stage/Controller.h"
#include "game/stage/FoodBucket.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/LimitBox.h"
#include "game/stage/MapManager.h"
#include "game/stage/StageUI.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"

namespace {

constexpr Direction kSteps[] = {Direction::Up, Direction::Right, Direction::Left, Direction::Down};
constexpr int kUnreached = std::numeric_limits<int>::max();

// The tiles inside the limits as a grid, with each tile's level and how many tics its train cat
// needs to leave it.
class TileGrid {
public:
    explicit TileGrid(const MapManager& map) {
        x0_ = static_cast<int>(std::floor(map.limitLeftDown.x)) - 1;
        y0_ = static_cast<int>(std::floor(map.limitLeftDown.y)) - 1;
        w_ = std::max(0, static_cast<int>(std::floor(map.limitRightUp.x)) + 2 - x0_);
        h_ = std::max(0, static_cast<int>(std::floor(map.limitRightUp.y)) + 2 - y0_);
        level_.assign(static_cast<size_t>(w_ * h_), 0);
        inside_.assign(static_cast<size_t>(w_ * h_), false);
        busyFor_.assign(static_cast<size_t>(w_ * h_), 0);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const engine::Vector2 c = map.GetTileCenter(engine::Vector3Int{x0_ + x, y0_ + y, 0});
                const size_t i = static_cast<size_t>(y * w_ + x);
                inside_[i] = !map.IsOverLimit(c);
                level_[i] = inside_[i] ? map.TileInt(c) : 0;
            }
    }

    // Grid index of the tile holding p, or -1 outside the grid.
    int IndexOf(engine::Vector2 p) const {
        const int x = static_cast<int>(std::floor(p.x)) - x0_;
        const int y = static_cast<int>(std::floor(p.y)) - y0_;
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
        return y * w_ + x;
    }
    int Neighbour(int i, Direction d) const {
        const engine::Vector2 v = DirectionUtil::DirToVec(d);
        const int x = i % w_ + static_cast<int>(v.x);
        const int y = i / w_ + static_cast<int>(v.y);
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
        return y * w_ + x;
    }
    size_t size() const { return level_.size(); }

    // The cat i places behind the head leaves its tile after (train length - i) tics; one tic more
    // than strictly needed, as the slide of a tight turn can still touch it.
    void MarkTrain(const std::vector<engine::Ref<Cat>>& cats) {
        const int n = static_cast<int>(cats.size());
        for (int i = 0; i < n; ++i) {
            const Cat* cat = cats[static_cast<size_t>(i)].get();
            if (!cat) continue;
            const int at = IndexOf(cat->curCoord());
            if (at >= 0)
                busyFor_[static_cast<size_t>(at)] = std::max(busyFor_[static_cast<size_t>(at)], n - i);
        }
    }

    // Whether the head, at fromLevel, can step onto tile `to` as its tic number `tic` from now.
    bool CanStep(int fromLevel, int to, int tic) const {
        if (to < 0) return false;
        const size_t t = static_cast<size_t>(to);
        return inside_[t] && std::abs(level_[t] - fromLevel) <= 1 && tic > busyFor_[t];
    }
    int Level(int i) const { return level_[static_cast<size_t>(i)]; }

    // Limit boxes end the run on touch: their tiles are walls to the bot.
    void MarkLimitBoxes() {
        for (LimitBox* box : engine::FindObjectsOfType<LimitBox>()) {
            if (!box->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 p = box->transform()->position();
            if (const int i = IndexOf(engine::Vector2{p.x, p.y}); i >= 0)
                inside_[static_cast<size_t>(i)] = false;
        }
    }

private:
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    std::vector<int> level_;
    std::vector<bool> inside_;
    std::vector<int> busyFor_;
};

struct Reach {
    int room = 0;               // tiles reachable after the first step
    int distance = kUnreached;  // tics to the nearest goal
};

// Breadth-first from the tile the first step lands on, as tic 1.
Reach Explore(const TileGrid& grid, int first, const std::vector<bool>& goal) {
    Reach r;
    std::vector<int> depth(grid.size(), 0);
    std::vector<int> queue{first};
    depth[static_cast<size_t>(first)] = 1;
    for (size_t q = 0; q < queue.size(); ++q) {
        const int at = queue[q];
        const int d = depth[static_cast<size_t>(at)];
        r.room += 1;
        if (goal[static_cast<size_t>(at)] && d < r.distance) r.distance = d;
        for (Direction dir : kSteps) {
            const int next = grid.Neighbour(at, dir);
            if (next < 0 || depth[static_cast<size_t>(next)] != 0) continue;
            if (!grid.CanStep(grid.Level(at), next, d + 1)) continue;
            depth[static_cast<size_t>(next)] = d + 1;
            queue.push_back(next);
        }
    }
    return r;
}

}  // namespace

void AutoPlayer::Attach() {
    if (engine::FindObjectOfType<AutoPlayer>(true)) return;
    engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
}

Direction AutoPlayer::ChooseDirection(const std::vector<engine::Vector2>& goals) {
    CatManager* cats = CatManager::Instance();
    MapManager* map = MapManager::Instance();
    const HeadCat* head = cats ? cats->headCat.get() : nullptr;
    if (!head || !map) return Direction::Default;
    TileGrid grid(*map);
    grid.MarkTrain(cats->catsList);
    grid.MarkLimitBoxes();

    const int start = grid.IndexOf(head->curCoord());
    if (start < 0) return Direction::Default;
    std::vector<bool> goal(grid.size(), false);
    for (engine::Vector2 g : goals)
        if (int i = grid.IndexOf(g); i >= 0) goal[static_cast<size_t>(i)] = true;

    const Direction current = DirectionUtil::VecToDir(cats->directionCoord);
    const engine::Vector2 back = -cats->directionCoord;
    struct Option {
        Direction dir;
        Reach reach;
    };
    std::vector<Option> options;
    for (Direction dir : kSteps) {
        if (DirectionUtil::DirToVec(dir) == back) continue;
        const int next = grid.Neighbour(start, dir);
        if (!grid.CanStep(head->curHigh, next, 1)) continue;
        options.push_back({dir, Explore(grid, next, goal)});
    }
    if (options.empty()) return Direction::Default;

    int roomiest = 0;
    for (const Option& o : options) roomiest = std::max(roomiest, o.reach.room);
    // A short way into a pocket the train cannot turn in is no way: it needs its own length and a bit.
    const int need = std::min(static_cast<int>(cats->catsList.size()) + 2, roomiest);
    const Option* best = nullptr;
    auto better = [&](const Option& a, const Option& b) {
        if (a.reach.distance != b.reach.distance) return a.reach.distance < b.reach.distance;
        if (a.reach.distance == kUnreached && a.reach.room != b.reach.room)
            return a.reach.room > b.reach.room;
        // Holding the course saves a turn of the arrow.
        return a.dir == current && b.dir != current;
    };
    for (const Option& o : options) {
        if (o.reach.room < need) continue;
        if (!best || better(o, *best)) best = &o;
    }
    return best ? best->dir : Direction::Default;
}

std::vector<engine::Vector2> AutoPlayer::CurrentGoals() {
    std::vector<engine::Vector2> goals;
    TargetManager* targets = TargetManager::Instance();
    MapManager* map = MapManager::Instance();
    if (!targets || !map) return goals;
    const bool random = targets->curTargetType == TargetType::RandomNormal;
    if (targets->curTargetType == TargetType::Fight) {
        // A head with no hit point left dies on the next enemy: fetch a spirit first.
        CatManager* cats = CatManager::Instance();
        const HeadCat* head = cats ? cats->headCat.get() : nullptr;
        if (head && head->catHP <= 0) {
            for (const CatGhost* ghost : engine::FindObjectsOfType<CatGhost>()) {
                if (!ghost->gameObject()->activeInHierarchy()) continue;
                const engine::Vector3 p = ghost->transform()->position();
                if (!map->IsOverLimit(engine::Vector2{p.x, p.y}))
                    goals.push_back(map->GetTileCenter(engine::Vector2{p.x, p.y}));
            }
            if (!goals.empty()) return goals;
        }
    }
    if (targets->curTargetType == TargetType::Food) {
        // A cat carries one piece at a time: with one in its mouth, the bucket is the only goal.
        CatManager* cats = CatManager::Instance();
        const HeadCat* head = cats ? cats->headCat.get() : nullptr;
        if (head && head->isBitingFood) {
            if (const FoodBucket* bucket = engine::FindObjectOfType<FoodBucket>()) {
                const engine::Vector3 p = bucket->transform()->position();
                goals.push_back(map->GetTileCenter(engine::Vector2{p.x, p.y}));
            }
            return goals;
        }
    }
    for (size_t i = 0; i < targets->targetList.size(); ++i) {
        const Target* t = targets->targetList[i].get();
        if (!t || t->isClear || !t->gameObject()->activeInHierarchy()) continue;
        if (random && i == TargetManager::kCatnip) continue;
        const engine::Vector3 p = t->transform()->position();
        goals.push_back(map->GetTileCenter(engine::Vector2{p.x, p.y}));
    }
    return goals;
}

bool AutoPlayer::TapTutorialButton() {
    if (tutorialTapHeld_) {
        // Up where it went down: a click on the button.
        engine::Input::SetPointer(false, engine::Input::pointerPosition());
        tutorialTapHeld_ = false;
        return true;
    }
    auto* ui = engine::FindObjectOfType<StageUI>();
    std::vector<StageUI::TutorialButton> buttons;
    if (!ui || !ui->TutorialButtons(buttons)) return false;
    for (const StageUI::TutorialButton& c : buttons) {
        if (!c.button || !c.button->gameObject()->activeInHierarchy()) continue;
        if (c.appearing) return true;  // still growing in: wait as a reader would
        const auto at = engine::EventSystem::ScreenPointOf(c.button->gameObject()->Path());
        if (!at) continue;
        engine::Input::SetPointer(true, *at);
        tutorialTapHeld_ = true;
        return true;
    }
    return true;
}

void AutoPlayer::Update() {
    // A steering key is down for one frame.
    if (heldKey_ >= 0) {
        engine::Input::SetKey(static_cast<engine::Input::Key>(heldKey_), false);
        heldKey_ = -1;
    }
    GameManager* gm = engine::FindObjectOfType<GameManager>();
    if (!gm) return;
    // A tap's release is due even when the press has just ended the tutorial.
    if (tutorialTapHeld_) {
        TapTutorialButton();
        if (gm->curState == GameManager::State::Tutorial) return;
    }
    switch (gm->curState) {
        case GameManager::State::Ready: {
            // One tap in the middle of the screen: down for a frame, then up.
            const engine::Vector2 middle{engine::Platform::screenWidth() * 0.5f,
                                         engine::Platform::screenHeight() * 0.5f};
            if (pressFrames_ == 0) engine::Input::SetPointer(true, middle);
            if (pressFrames_ == 1) engine::Input::SetPointer(false, middle);
            if (pressFrames_ < 2) pressFrames_ += 1;
            break;
        }
        case GameManager::State::Tutorial:
            // A stage run without its interface has no window to press: end the pause as closing
            // it would.
            if (!TapTutorialButton()) gm->OffTutorial();
            break;
        case GameManager::State::Game: {
            if (pressFrames_ == 1) {
                engine::Input::SetPointer(false, engine::Input::pointerPosition());
                pressFrames_ = 2;
            }
            // The tic comes at this frame or the next, whichever side of the manager this runs.
            if (gm->curTime < gm->tic) break;
            const Direction dir = ChooseDirection(CurrentGoals());
            CatManager* cats = CatManager::Of(*gameObject());
            if (!cats || dir == Direction::Default || DirectionUtil::DirToVec(dir) == cats->inputCoord) break;
            // Steers with the keys a player has, so a recording of the run replays it.
            using K = engine::Input::Key;
            const K key = dir == Direction::Up      ? K::Up
                          : dir == Direction::Right ? K::Right
                          : dir == Direction::Left  ? K::Left
                                                    : K::Down;
            engine::Input::SetKey(key, true);
            heldKey_ = static_cast<int>(key);
            break;
        }
        default:
            break;
    }
}
