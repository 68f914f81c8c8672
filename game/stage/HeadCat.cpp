/*
 * Extends Cat with what the leading cat alone shows: an arrow and four particle effects, created
 * once in Init and then only moved, turned or replayed. The animation overrides run the Cat
 * version first and add the head's own part after it. Init has to come before the arrow and effect
 * calls; until then, or when a prefab or child is not found, their references are empty and the
 * calls do nothing. Contact with a tail cat leaves this class as a DoGameOver call with the cause
 * CatHit.
 */
#include "game/stage/HeadCat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCatArrow.h"
#include "game/stage/TailCat.h"
#include "game/stage/TargetManager.h"

namespace {

// Null for a missing parent or name, which the play calls accept. The object is hidden before its
// particle system is looked up, so it is out of sight even if it has none.
engine::ParticleSystem* HiddenEffect(engine::GameObject* effects, const char* name) {
    engine::GameObject* obj = effects ? effects->Find(name) : nullptr;
    if (!obj) return nullptr;
    obj->SetActive(false);
    return obj->GetComponent<engine::ParticleSystem>();
}

// The object has been inactive since the set-up, so it is switched on before it plays. It stays on
// afterwards, and a later call simply plays it again.
void ShowAndPlay(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace

// Without a child named "Cat" there is no arrow and catTran stays empty, so SetHighValue and
// DoUpdate skip their work on it too.
void HeadCat::Init(int catId, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
                   const engine::AnimationCurve& animationCurve) {
    engine::GameObject* holder = gameObject()->Find("Cat");
    if (auto* arrow = engine::Resources::Load<engine::Prefab>("Effect/Arrow/Arrow"); arrow && holder) {
        objArrow = engine::Instantiate(arrow, holder)->GetComponent<HeadCatArrow>();
        if (objArrow) {
            objArrow->Init();
            // Beside the head from the start, pointing the way it will go.
            objArrow->SetDirection(firstDir);
        }
    }
    Cat::Init(catId, startCoord, firstDir, catLineNo, animationCurve);
    // The arrow hangs under this same object, so shifting or hiding catTran takes the arrow with
    // it.
    catTran = holder;
    if (holder) holder->SetActive(true);
    // With no animator the effects hang on the head itself.
    engine::GameObject* aniObj = animator ? animator->gameObject() : gameObject();
    if (auto* fx = engine::Resources::Load<engine::Prefab>(StaticData::Path_CatEffect)) {
        engine::GameObject* effects = engine::Instantiate(fx, aniObj);
        SpeedUpEff = HiddenEffect(effects, "SpeedUp");
        SlowDownEff = HiddenEffect(effects, "SlowDown");
        bangEff = HiddenEffect(effects, "bang");
        bangEdgeEff = HiddenEffect(effects, "bangEdge");
    }
}

bool HeadCat::SetNextPos(engine::Vector2 nextCoord) {
    return Cat::SetNextPos(nextCoord);
}

void HeadCat::SetHighValue(int nextHigh) {
    Cat::SetHighValue(nextHigh);
    // curHighVec is still the level being left, so the arrow follows a height change a tic late.
    if (catTran) catTran->transform()->SetLocalPosition(curHighVec);
}

void HeadCat::SetAniFalling() {
    Cat::SetAniFalling();
    // Falling forward into the row above puts the head behind that row.
    if (catDirection == Direction::Up) AddSortingOrder(-StaticData::sortOrderOffset);
}

void HeadCat::SetAniHitHigh() {
    Cat::SetAniHitHigh();
    PlayEffBang(false);
}

void HeadCat::SetAniHitEdge() {
    Cat::SetAniHitEdge();
    PlayEffBang(true);
}

void HeadCat::SetAniShocking() {
    Cat::SetAniShocking();
}

// Hides the cat and its arrow once the target manager reports no food left. Only Init switches
// them on again here; without a target manager they stay visible.
void HeadCat::DoUpdate() {
    TargetManager* targets = TargetManager::Of(*gameObject());
    if (catTran && targets && !targets->IsThereFood()) catTran->SetActive(false);
}

void HeadCat::TweenArrow(Direction direction) {
    if (objArrow) objArrow->SetDirection(direction);
}

void HeadCat::PlayEffSpeedUp() {
    ShowAndPlay(SpeedUpEff.get());
}

void HeadCat::PlayEffSlowDown() {
    ShowAndPlay(SlowDownEff.get());
}

// The same effect object serves every side, so it is placed and turned anew from catDirection at
// each crash. A direction outside the four keeps the last placement and still plays.
void HeadCat::PlayEffBang(bool isEdge) {
    engine::ParticleSystem* effect = isEdge ? bangEdgeEff.get() : bangEff.get();
    if (!effect) return;
    engine::Transform* t = effect->transform();
    // The offsets surround the point (0, 0.5): Up at y 1 and Down at y 0 lie half a unit from it,
    // Left and Right 0.7 to either side.
    switch (catDirection) {
        case Direction::Up:
            t->SetLocalPosition({0, 1, 0});
            t->SetLocalEulerAngles({90, 0, 0});
            break;
        case Direction::Right:
            t->SetLocalPosition({0.7f, 0.5f, 0});
            t->SetLocalEulerAngles({0, -90, 0});
            break;
        case Direction::Left:
            t->SetLocalPosition({-0.7f, 0.5f, 0});
            t->SetLocalEulerAngles({0, 90, 0});
            break;
        case Direction::Down:
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalEulerAngles({-90, 0, 0});
            break;
        default:
            break;
    }
    ShowAndPlay(effect);
}

void HeadCat::OnTriggerEnter2D(engine::Collider2D& other) {
    Cat* cat = other.gameObject()->GetComponent<Cat>();
    // A collider without a Cat gives a null pointer, and dynamic_cast passes null through, so this
    // one test covers both that and a cat that is no tail. Parents are not searched: the Cat has
    // to sit on the collider's own object.
    if (dynamic_cast<TailCat*>(cat)) {
        if (auto* gm = GameManager::Of(*gameObject())) gm->DoGameOver(DyingType::CatHit);
    }
}
