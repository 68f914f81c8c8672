/*
 * Drives one lobby cat: its animator parameters, its walk along a path and its answer to a smell.
 * Init has to come first, as it looks up the components and copies the tastes from the cat's data
 * row; a part that was not found is skipped later. SmellFlavor starts a walk through SetPos, then
 * Update moves the cat one leg at a time and NextPos fetches the next point until the path is used
 * up. They share startPos, targetPos, curTime and isMoving.
 */
#include "game/lobby/LobbyCat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/foundation/AnimatorFunc.h"
#include "game/foundation/GameTime.h"
#include "game/stage/AStarPathFinder.h"

REGISTER_COMPONENT(LobbyCat, "LobbyCat")

void LobbyCat::Describe(engine::TypeBuilder<LobbyCat>&) {}

namespace {
// Kept in the order of LobbyCatAnimation, whose value RandomAnimatorFunc uses as the index.
constexpr const char* kIdleNames[] = {"Sleeping1", "Sleeping2", "Grooming1", "Grooming2"};
}  // namespace

void LobbyCat::Init(const CatInfo& info) {
    _ID = info.id;
    heartRate = info.heartAmount;
    aStar = GetComponent<AStarPathFinder>();
    if (aStar) aStar->Init();

    likeSmell.clear();
    disLikeSmell.clear();
    if (const DataCatRow* row = GameData::Instance()->dataCat.FindID(_ID)) {
        const std::pair<int, int> likes[] = {{row->LikeFlavorID1(), row->LikeFlavorValue1()},
                                             {row->LikeFlavorID2(), row->LikeFlavorValue2()},
                                             {row->LikeFlavorID3(), row->LikeFlavorValue3()}};
        // Flavour ID 0 marks an unused column and is left out, so it cannot match a smell.
        for (auto [id, value] : likes)
            if (id != 0) likeSmell[id] = value;
        const std::pair<int, int> dislikes[] = {{row->DisLikeFlavorID1(), row->DisLikeFlavorValue1()},
                                                {row->DisLikeFlavorID2(), row->DisLikeFlavorValue2()}};
        for (auto [id, value] : dislikes)
            if (id != 0) disLikeSmell[id] = value;
        _favoriteFntType = row->LikeFntType();
        _favoriteFntValue = row->LikeFntValue();
        defaultSmell = row->DefaultFlavorValue();
        _likeActValue = row->LikeActValue();
    }

    if (engine::GameObject* bg = gameObject()->Find("BG")) {
        spriteRenderer = bg->GetComponent<engine::SpriteRenderer>();
        bg->SetActive(false);
    }
    // AnimatorFunc and the scale tween are looked up on the animator's object, so without an
    // animator both stay unset.
    animator = GetComponentInChildren<engine::Animator>(true);
    if (animator) {
        aniFunc = animator->GetComponent<AnimatorFunc>();
        catScale = animator->GetComponent<Tweener::TweenScale>();
    }
    if (aniFunc) {
        engine::Ref<LobbyCat> self(this);
        aniFunc->func = [self] {
            if (self) self->RandomAnimatorFunc();
        };
    }
    twPos = GetComponent<Tweener::TweenPosition>();
    targetPos = startPos = transform()->position();
    col = GetComponent<engine::CircleCollider2D>();
    if (col) col->SetEnabled(true);
}

void LobbyCat::SetInt(const char* name, int value) {
    if (animator) animator->SetInteger(name, value);
}

void LobbyCat::RandomAnimatorFunc() {
    SetInt(kIdleNames[static_cast<int>(curAniName)], engine::Random::Range(1, 7));
}

// Just chooses the parameter; the animator sees a new value when RandomAnimatorFunc next runs.
void LobbyCat::FieldAni() {
    curAniName = static_cast<LobbyCatAnimation>(engine::Random::Range(0, 4));
}

void LobbyCat::FurnitureAni() {
    SetInt("Sitting", engine::Random::Range(1, 5));
    SetInt("Standing", 0);
}

void LobbyCat::LeftAni(bool isLeft) {
    if (animator) animator->SetBool("isLeft", isLeft);
}

void LobbyCat::FightingAni(bool isLeft) {
    ResetAnimation();
    SetInt("Fighting", isLeft ? 3 : 2);
    SetInt("Standing", 0);
}

// -1 lies outside the values from 1 up that RandomAnimatorFunc sets.
void LobbyCat::ResetAnimation() {
    for (const char* name : kIdleNames) SetInt(name, -1);
}

void LobbyCat::SetTweenJump(engine::Vector2 from, engine::Vector2 to) {
    if (!twPos) return;
    twPos->_fromPosition = {from.x, from.y, 0};
    twPos->_toPosition = {to.x, to.y, 0};
    twPos->Play();
}

// The search works on whole numbers: the casts cut toward zero, so 2.7 becomes 2 and -0.5 becomes
// 0. Both ends of the leg are first set to the present place, so without a path Update keeps the
// cat on the spot for one leg and NextPos then ends the walk.
void LobbyCat::SetPos(engine::Vector3 target) {
    const engine::Vector3 here = transform()->position();
    startPos = here;
    targetPos = here;
    if (!aStar) return;
    aStar->SetStartNGoal(static_cast<int>(here.x), static_cast<int>(here.y), static_cast<int>(target.x),
                         static_cast<int>(target.y));
    // No path: the cat stays where it is instead of stepping from nothing.
    if (aStar->IsStactOver()) return;
    const engine::Vector2 first = aStar->PopNextPos();
    targetPos = {first.x, first.y, here.z};
}

void LobbyCat::NextPos() {
    if (!aStar || aStar->IsStactOver()) {
        isMoving = false;
        return;
    }
    startPos = targetPos;
    const engine::Vector2 next = aStar->PopNextPos();
    targetPos = {next.x, next.y, startPos.z};
}

// curTime is the share of the leg covered: at 0.25 between x 2 and x 3 the cat stands at 2.25. At
// the end of a leg it is put exactly on the target, so no error adds up over the path.
void LobbyCat::Update() {
    if (!isMoving) return;
    if (!GameTime::TimeCount(curTime, 1)) {
        const float t = curTime;
        transform()->SetPosition(startPos + (targetPos - startPos) * t);
        return;
    }
    transform()->SetPosition(targetPos);
    curTime = 0;
    NextPos();
}

// curTime goes back to 0 because the new walk begins where the cat stands now, even in the middle
// of an earlier leg. Dislikes are looked up first, so a flavour in both maps counts as disliked.
void LobbyCat::SmellFlavor(int foodID, int value, engine::Vector3 target) {
    SetPos(target);
    curTime = 0;
    isMoving = true;
    if (auto it = disLikeSmell.find(foodID); it != disLikeSmell.end())
        DesideAct(false, it->second, value);
    else if (auto like = likeSmell.find(foodID); like != likeSmell.end())
        DesideAct(true, like->second, value);
    else
        DesideAct(std::nullopt, value, defaultSmell);
}

// A flavour in neither map goes to SetTest whatever the numbers. A known one goes to SetSad when
// the cat's value is below the item's: 0 against 1 does, 1 against 1 does not.
void LobbyCat::DesideAct(std::optional<bool> islike, int myValue, int foodValue) {
    if (islike.has_value() && myValue < foodValue)
        SetSad();
    else
        SetTest();
}

void LobbyCat::SetSad() {
    if (animator) animator->SetTrigger("Test");
}

void LobbyCat::SetTest() {
    if (animator) animator->SetTrigger("Test");
}

void LobbyCat::SetNormal() {
    if (animator) animator->SetTrigger("Test");
}

void LobbyCat::SetArchiveCanTap() {
    _archiveCanTap = true;
    if (spriteRenderer) spriteRenderer->gameObject()->SetActive(true);
}

void LobbyCat::SwitchingAction() {
    if (catScale) catScale->Play();
}
