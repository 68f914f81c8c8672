/*
 * Takes food from a carrying cat: the cat is told to drop it, the delivery is reported to the
 * target manager, and a piece flies from the cat to the bucket. Init collects the fish sprites and
 * hides them, and deliveries then reveal them in that order. The delivery count doubles as the
 * index of the next sprite.
 */
#include "game/stage/FoodBucket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/Cat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(FoodBucket, "FoodBucket")

void FoodBucket::Describe(engine::TypeBuilder<FoodBucket>& t) {
    t.Field("foodAmount", &FoodBucket::foodAmount);
}

void FoodBucket::Init(float sortLayerY) {
    Target::Init(sortLayerY);
    engine::GameObject* fish = FindUnderTarget("fish");
    engine::GameObject* flying = FindUnderTarget("fish/fishTw");
    foodTwPos = fish ? fish->GetComponent<Tweener::TweenPosition>() : nullptr;
    foodTwPos1 = flying ? flying->GetComponent<Tweener::TweenPosition>() : nullptr;
    trans = flying;
    fishTransArr.clear();
    if (engine::GameObject* express = FindUnderTarget("Express"))
        for (engine::SpriteRenderer* r : express->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->gameObject() != express) fishTransArr.emplace_back(r);
    ani = GetComponentInChildren<engine::Animator>(true);
    for (auto& r : fishTransArr)
        if (r) r->SetEnabled(false);
    if (trans) trans->SetActive(false);
}

void FoodBucket::HitHeadCat(engine::Collider2D& col) {
    Cat* cat = CatOf(col);
    // A cat without food passes with no effect, so one carried piece cannot be delivered twice.
    if (!cat || !cat->isBitingFood) return;
    cat->BiteFood(false);
    PutFood(cat->transform()->position());
    if (ani) ani->SetTrigger("Good");
}

void FoodBucket::PutFood(engine::Vector3 pos) {
    TargetManager* targets = TargetManager::Of(*gameObject());
    if (!targets) return;
    // With three fish and a count starting at 0, deliveries show fish 0, 1 and 2; the fourth finds
    // the count at 3, shows nothing new and still reaches FillFood.
    if (foodAmount >= 0 && foodAmount < static_cast<int>(fishTransArr.size())) {
        if (auto* r = fishTransArr[static_cast<size_t>(foodAmount)].get()) r->SetEnabled(true);
        foodAmount += 1;
    }
    targets->FillFood();
    const engine::Vector3 bucket = transform()->position();
    if (engine::GameObject* fish = FindUnderTarget("fish")) fish->transform()->SetPosition(bucket);
    if (foodTwPos) {
        // Both end points are world positions, so the tween must not read them as local ones.
        foodTwPos->_isLocal = false;
        foodTwPos->_fromPosition = pos;
        foodTwPos->_toPosition = bucket;
    }
    if (trans) trans->SetActive(true);
    if (foodTwPos) foodTwPos->Play();
    if (foodTwPos1) {
        engine::Ref<engine::GameObject> piece = trans;
        foodTwPos1->Play([piece] {
            if (piece) piece->SetActive(false);
        });
    } else if (trans) {
        // No tween will report an end here, so the piece must not be left showing.
        trans->SetActive(false);
    }
}
