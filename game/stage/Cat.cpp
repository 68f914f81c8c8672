/*
 * Moves and animates one cat, keeping its tile, level, draw order, carried food and hit points.
 * Init comes first, as it collects the parts the other methods use. A step then runs in order:
 * SetNextPos checks the tile through CanGoNextCoord and commits the move, SetNextAnimation plays
 * the walk or jump it chose, and MovingCat slides the object there over the following frames.
 * Height is kept apart from that slide, with tween_Position carrying the level. The death
 * animations read what a refused step leaves behind: catDirection, nexthigh and fallingVec.
 */
#include "game/stage/Cat.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/foundation/DirectionUtil.h"
#include "game/foundation/GameTime.h"
#include "game/stage/Emotion.h"
#include "game/stage/GameManager.h"
#include "game/stage/MapManager.h"

namespace {

const char* DirectionName(Direction d) {
    switch (d) {
        case Direction::Up:
            return "Up";
        case Direction::Right:
            return "Right";
        case Direction::Left:
            return "Left";
        case Direction::Down:
            return "Down";
        default:
            return "Default";
    }
}

// The offset of a level above the ground: level 2 gives twice StaticData::highFloat on y, level 0
// gives none.
engine::Vector3 HighVec(int level) {
    return {0, StaticData::highFloat * static_cast<float>(level), 0};
}

}  // namespace

Cat::Cat() : highFlaot(StaticData::highFloat) {}

// The map must exist before this runs if the starting level is to be read from it; without one the
// cat starts at level 0.
void Cat::Init(int catId, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
               const engine::AnimationCurve& animationCurve) {
    id = catId;
    engine::GameObject* root = gameObject();
    animator = root->GetComponentInChildren<engine::Animator>(true);
    engine::GameObject* aniObj = animator ? animator->gameObject() : root;
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprites.push_back(r);
    boxCollider = root->GetComponentInChildren<engine::Collider2D>(true);
    if (boxCollider) boxCollider->SetEnabled(false);

    if (auto* bubble = engine::Resources::Load<engine::Prefab>(StaticData::Path_SpeechBubble)) {
        engine::GameObject* obj = engine::Instantiate(bubble, aniObj);
        obj->transform()->SetLocalPosition({0, 0, 0});
        obj->transform()->SetLocalScale({1, 1, 1});
        emotion = obj->GetComponent<Emotion>();
        if (emotion) emotion->Init();
    }

    _curCoord = _lastCoord = startCoord;
    MapManager* map = MapManager::Of(*gameObject());
    lastHigh = curHigh = map ? map->TileInt(startCoord) : 0;
    lastHighVec = curHighVec = HighVec(curHigh);
    aniCurve = animationCurve;
    isLeftWalk = true;

    // The body's own tween moves the animator's object; the head's arrow, placed before this, has
    // a position tween of its own that must not be taken for it.
    tween_Position = nullptr;
    // Searches from the animator's object upward, nearest first, and ends after root has been
    // looked at.
    for (engine::GameObject* g = aniObj; g && !tween_Position; g = g == root ? nullptr : g->parent())
        tween_Position = g->GetComponent<Tweener::TweenPosition>();
    if (!tween_Position) tween_Position = root->GetComponentInChildren<Tweener::TweenPosition>(true);
    twMeetTarget = aniObj->GetComponent<Tweener::TweenScale>();
    if (tween_Position) {
        engine::Transform* t = tween_Position->transform();
        // Lifts the body to its starting level, the height from which the first jump's tween will
        // set out.
        t->SetPosition(t->position() + lastHighVec);
    }
    catHP = 1;

    // Balloon cats carry no food.
    if (id != 0) {
        // Looks only at the first four children; one without the food sprite at this path is
        // skipped, so biteFoods may hold fewer than four.
        for (size_t i = 0; i < aniObj->childCount() && i < 4; ++i) {
            engine::GameObject* food = aniObj->GetChild(i)->Find("Root/Body/FrontBody/Head/Food");
            auto* r = food ? food->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (!r) continue;
            biteFoods.push_back(r);
            food->SetActive(false);
        }
    }

    // Lower rows draw in front; within a row the head draws above its followers.
    const int row = static_cast<int>(startCoord.y - 0.5f);
    for (auto& r : sprites) {
        r->SetSortingOrder(r->sortingOrder() - StaticData::sortOrderOffset * row + 100);
        r->SetSortingOrder(r->sortingOrder() - StaticData::catSortorderOffset * catLineNo);
    }

    // The collider, switched off above, stays off for 0.4 s, so nothing can touch the cat during
    // that time.
    Invoke(
        [this] {
            if (boxCollider) boxCollider->SetEnabled(true);
        },
        0.4f);
    if (animator) animator->SetInteger(StaticData::Idle, static_cast<int>(firstDir));
}

// Commits one step, or ends the game and returns false with the coordinates unchanged. The
// direction is set before the check so that the death animation faces the tile that was refused.
bool Cat::SetNextPos(engine::Vector2 nextCoord) {
    catDirection = DirectionUtil::VecToDir(nextCoord - _curCoord);
    // The check also changes state: when it passes, lastHigh and curHigh already describe the new
    // step, and the comparison below relies on that. Call it once per step.
    if (CanGoNextCoord(nextCoord) != DyingType::Default) {
        if (auto* gm = GameManager::Of(*gameObject())) gm->DoGameOver(dyingType);
        return false;
    }
    if (lastHigh < curHigh)
        nextMoveAniState = NextMoveAniState::JumpUp;
    else if (curHigh < lastHigh)
        nextMoveAniState = NextMoveAniState::JumpDown;
    else
        nextMoveAniState = NextMoveAniState::Walk;
    SetRenderSortlayer();
    movingLerpValue = 0;
    _lastCoord = _curCoord;
    _curCoord = nextCoord;
    if (nextMoveAniState == NextMoveAniState::JumpUp || nextMoveAniState == NextMoveAniState::JumpDown) {
        lastHighVec = HighVec(lastHigh);
        curHighVec = HighVec(curHigh);
    }
    return true;
}

// One level up or down is allowed. From level 1, a tile of level 2 is a jump and level 3 is
// HitHigh; from level 2, level 0 is Falling. A refusal stays in dyingType, which is not cleared
// here, so later calls with a map go on reporting it.
DyingType Cat::CanGoNextCoord(engine::Vector2 nextCoord) {
    MapManager* map = MapManager::Of(*gameObject());
    // No map to walk on: the cat stays where it is.
    if (!map) return DyingType::Default;
    if (map->IsOverLimit(nextCoord)) {
        dyingType = DyingType::EdgeHit;
        return dyingType;
    }
    const int h = map->TileInt(nextCoord);
    nexthigh = h;
    if (h > curHigh) {
        if (h - curHigh < 2)
            SetHighValue(h);
        else
            dyingType = DyingType::HitHigh;
    } else if (h < curHigh && curHigh - h > 1) {
        // Keeps the horizontal step for SetAniFalling, because the cat's own coordinates will not
        // advance.
        fallingVec = {nextCoord.x - _curCoord.x, nextCoord.y - _curCoord.y, 0};
        dyingType = DyingType::Falling;
    } else {
        // Runs on level ground too: lastHigh must catch up with curHigh, or the step after a jump
        // would count as another jump.
        SetHighValue(h);
    }
    return dyingType;
}

void Cat::SetHighValue(int nextHigh) {
    lastHigh = curHigh;
    curHigh = nextHigh;
}

void Cat::MovingCat() {
    MovingCat(GameTime::deltaTime());
}

void Cat::MovingCat(float deltaTime) {
    // A factor of 8 takes the value from 0 to 1 in 0.125 s; a frame of 0.05 s adds 0.4.
    movingLerpValue += deltaTime * 8;
    // Unclamped, so a curve that rises above 1 carries the cat past the tile centre before it
    // settles.
    const engine::Vector2 p =
        engine::Vector2::LerpUnclamped(_lastCoord, _curCoord, aniCurve.Evaluate(movingLerpValue));
    engine::Transform* t = transform();
    t->SetPosition({p.x, p.y, t->position().z});
}

// Reads the direction and height vectors that SetNextPos stored, so it belongs after it in the
// same step.
void Cat::SetAnimation(NextMoveAniState state) {
    aniName.clear();
    switch (state) {
        case NextMoveAniState::Walk:
            // Flips on every walking step, so that two steps in a row use different walk variants.
            isLeftWalk = !isLeftWalk;
            if (animator) animator->SetBool(StaticData::isLeftWalk, isLeftWalk);
            aniName = StaticData::Walk;
            break;
        case NextMoveAniState::JumpUp:
        case NextMoveAniState::JumpDown:
            if (tween_Position) {
                // Only the height is tweened here; MovingCat covers the horizontal way at the same
                // time.
                tween_Position->_fromPosition = lastHighVec;
                tween_Position->_toPosition = curHighVec;
                tween_Position->Play();
            }
            beforeStateName = aniName =
                state == NextMoveAniState::JumpUp ? StaticData::JumpUp : StaticData::JumpDown;
            break;
        case NextMoveAniState::Jumping:
            beforeStateName = aniName = StaticData::Jumping;
            break;
        default:
            break;
    }
    beforeStateName += DirectionName(catDirection);
    if (!animator) return;
    // The same jump twice in a row replays it rather than holding its last frame.
    if (animator->currentStateName() == beforeStateName) {
        animator->Play(beforeStateName);
        return;
    }
    // Clears the previous movement first, so that the parameter set next is the only one of these
    // four left holding a direction.
    ResetAnimatorParams();
    if (!aniName.empty()) animator->SetInteger(aniName, static_cast<int>(catDirection));
}

void Cat::SetNextAnimation() {
    SetAnimation(nextMoveAniState);
}

void Cat::ResetAnimatorParams() {
    if (!animator) return;
    animator->SetInteger(StaticData::JumpUp, 0);
    animator->SetInteger(StaticData::JumpDown, 0);
    animator->SetInteger(StaticData::Idle, 0);
    animator->SetInteger(StaticData::Walk, 0);
}

// Shifts all sprites by the same amount, which keeps the order of the body parts among themselves.
void Cat::AddSortingOrder(int delta) {
    for (auto& r : sprites)
        if (r) r->SetSortingOrder(r->sortingOrder() + delta);
}

// Keeps the row order set up in Init true as the cat changes rows: one row down adds the offset
// that one row up takes away. Sideways steps leave it alone.
void Cat::SetRenderSortlayer() {
    if (catDirection == Direction::Down)
        AddSortingOrder(StaticData::sortOrderOffset);
    else if (catDirection == Direction::Up)
        AddSortingOrder(-StaticData::sortOrderOffset);
}

void Cat::SetAniDie() {
    if (animator) animator->SetTrigger(StaticData::Die);
}

// The direction goes in before the Die trigger, so it is already there when the animator reacts;
// the other death animations keep this order.
void Cat::SetAniShocking() {
    if (animator) animator->SetInteger(StaticData::Shocking, static_cast<int>(catDirection));
    SetAniDie();
}

void Cat::SetAniHitHigh() {
    if (animator) animator->SetInteger("HitHigh", static_cast<int>(catDirection));
    SetAniDie();
}

void Cat::SetAniHitEdge() {
    // Hitting the map's edge shares the animation of running into a high tile.
    if (animator) animator->SetInteger("HitHigh", static_cast<int>(catDirection));
    SetAniDie();
}

void Cat::SetAniAngry() {
    if (animator) animator->SetInteger("Angry", static_cast<int>(catDirection));
    SetAniDie();
}

void Cat::SetAniFalling() {
    if (animator) animator->SetInteger("Falling", static_cast<int>(catDirection));
    SetAniDie();
    if (tween_Position) {
        // Drops one tile forward onto the lower level; followers have no step and drop in place.
        const engine::Vector3 p = tween_Position->transform()->localPosition();
        tween_Position->_fromPosition = p;
        // The height is replaced, not added to, and the refused step goes on top. Falling to the
        // right onto level 0 ends one tile further in x at y = 0.
        tween_Position->_toPosition =
            engine::Vector3{p.x, highFlaot * static_cast<float>(nexthigh), p.z} + fallingVec;
        tween_Position->Play();
    }
    // The object itself stays on its old tile, so the collider is shifted in the direction of the
    // fall.
    if (boxCollider) boxCollider->SetOffset(DirectionUtil::DirToVec(catDirection));
}

void Cat::EmotionExpression(EmotionState state) {
    if (emotion) emotion->DoEmotion(state);
}

// The flag changes at once, while the food sprites follow 0.3 s later. Cats with an empty
// biteFoods change only the flag.
void Cat::BiteFood(bool Bite) {
    isBitingFood = Bite;
    Invoke(
        [this, Bite] {
            for (auto& r : biteFoods)
                if (r) r->gameObject()->SetActive(Bite);
        },
        0.3f);
}

// Returns whether the cat survives. Starting from 1, the first hit leaves 0 and it lives on; the
// second gives -1 and ends the game.
bool Cat::DamageCatHP() {
    catHP -= 1;
    if (catHP >= 0) return true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->DoGameOver(DyingType::Shocking);
    return false;
}

// Has no upper limit: each call buys one more hit.
void Cat::RecoverCatHP() {
    catHP += 1;
}

// Picks one of five fixed offsets from the cat. The result is not checked against the map's
// limits, so a caller near the edge may get a point outside them.
engine::Vector3 Cat::RandomPosForSpirit() {
    static constexpr std::array<engine::Vector2, 5> kOffsets{{
        {-4.5f, -4.5f},
        {-3.5f, -3.5f},
        {-0.5f, -2.5f},
        {2.5f, 2.5f},
        {3.5f, 3.5f},
    }};
    const int a = engine::Random::Range(-2, 3);
    // Adding 2 turns -2 into index 0 and 2 into index 4, the last entry, so the range and the
    // table must change together.
    const engine::Vector2 o = kOffsets[static_cast<size_t>(a + 2)];
    return transform()->position() + engine::Vector3{o.x, o.y, 0};
}

void Cat::MeetTarget() {
    if (twMeetTarget) twMeetTarget->Play();
}
