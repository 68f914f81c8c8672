/*
 * Adds an exclamation mark to three of the base cat's death animations, each time after the Cat
 * version has run. Init passes its arguments on to Cat unchanged.
 */
#include "game/stage/TailCat.h"

void TailCat::Init(int catId, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
                   const engine::AnimationCurve& animationCurve) {
    Cat::Init(catId, startCoord, firstDir, catLineNo, animationCurve);
}

void TailCat::SetAniFalling() {
    Cat::SetAniFalling();
    EmotionExpression(EmotionState::ExclamationMark);
}

void TailCat::SetAniHitHigh() {
    Cat::SetAniHitHigh();
    EmotionExpression(EmotionState::ExclamationMark);
}

void TailCat::SetAniShocking() {
    Cat::SetAniShocking();
    EmotionExpression(EmotionState::ExclamationMark);
}
