/*
 * Points the arrow by turning it, rewriting the two ends of its position tween and replaying that
 * with the alpha tween. Init finds both tweens and has to run first; without them SetDirection
 * still turns the arrow but animates nothing.
 */
#include "game/stage/HeadCatArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/Tweener/TweenPosition.h"

REGISTER_COMPONENT(HeadCatArrow, "HeadCatArrow")

namespace {
// Share of the full offset at which the slide begins: for Right it runs from x 0.55 to x 1.
constexpr float kClearOfFace = 0.55f;
}

void HeadCatArrow::Describe(engine::TypeBuilder<HeadCatArrow>&) {}

void HeadCatArrow::Init() {
    twArrow = GetComponent<Tweener::TweenAlpha>();
    twPos = GetComponent<Tweener::TweenPosition>();
}

void HeadCatArrow::SetDirection(Direction direction) {
    if (twArrow) twArrow->Play();
    float angle = 0;
    engine::Vector3 end{};
    // Angles count from Right at 0. Any other direction value leaves the rotation and the slide as
    // they were.
    switch (direction) {
        case Direction::Up:
            angle = 90, end = {0, 1, 0};
            break;
        case Direction::Right:
            angle = 0, end = {1, 0, 0};
            break;
        case Direction::Left:
            angle = 180, end = {-1, 0, 0};
            break;
        case Direction::Down:
            angle = -90, end = {0, -1, 0};
            break;
        default:
            return;
    }
    transform()->SetLocalEulerAngles({0, 0, angle});
    // The slide starts clear of the head's face and ends beside it, on the tile ahead.
    if (twPos) {
        twPos->_fromPosition = end * kClearOfFace;
        twPos->_toPosition = end;
    }
    if (twArrow) twArrow->Play();
    if (twPos) twPos->Play();
}
