/*
 * Hands out food on contact: a cat that passes the checks gets a piece flown to it and is told to
 * carry it, and the stock drops by one. The last piece marks the target clear. Tweens and child
 * objects are optional, so a missing one costs only its part of the show.
 */
#include "game/stage/Food.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/Cat.h"

REGISTER_COMPONENT(Food, "Food")

void Food::Describe(engine::TypeBuilder<Food>& t) {
    t.Field("foodAmount", &Food::foodAmount);
}

void Food::Init(float sortLayerY) {
    Target::Init(sortLayerY);
    engine::GameObject* food = FindUnderTarget("food");
    engine::GameObject* flying = FindUnderTarget("food/foodTw");
    foodTwPos = food ? food->GetComponent<Tweener::TweenPosition>() : nullptr;
    foodTwPos1 = flying ? flying->GetComponent<Tweener::TweenPosition>() : nullptr;
    foodObj = flying;
    expression = FindUnderTarget("Expression");
    if (foodObj) foodObj->SetActive(false);
}

void Food::HitHeadCat(engine::Collider2D& col) {
    Cat* cat = CatOf(col);
    if (cat && !cat->isBitingFood && foodAmount > 0) PickFood(*cat);
}

void Food::PickFood(Cat& cat) {
    const engine::Vector3 from = transform()->position();
    if (engine::GameObject* food = FindUnderTarget("food")) food->transform()->SetPosition(from);
    if (foodObj) foodObj->SetActive(true);
    if (foodTwPos) {
        // The piece flies in world space toward where the cat is now.
        foodTwPos->_isLocal = false;
        foodTwPos->_fromPosition = from;
        // The end point is copied once, so the flight does not follow a cat that moves on.
        foodTwPos->_toPosition = cat.transform()->position();
        foodTwPos->Play();
    }
    if (foodTwPos1) {
        // The callback holds its own reference and tests it, since the piece may be gone when the
        // tween ends.
        engine::Ref<engine::GameObject> piece = foodObj;
        foodTwPos1->Play([piece] {
            if (piece) piece->SetActive(false);
        });
    } else if (foodObj) {
        // With no inner tween there is no end callback to hide the piece, so it is hidden at once.
        foodObj->SetActive(false);
    }
    cat.BiteFood(true);
    foodAmount -= 1;
    // From a stock of 2, the first pick leaves 1 and the second leaves 0, which clears the target.
    if (foodAmount <= 0) {
        isClear = true;
        if (expression) expression->SetActive(false);
    }
}
