/*
 * Answers a head cat's touch by reporting itself to the target manager, then giving the head its
 * mood and playing a sound.
 */
#include "game/stage/RandomCatBox.h"

#include "engine/core/Transform.h"
#include "game/foundation/AudioManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(RandomCatBox, "RandomCatBox")

void RandomCatBox::Describe(engine::TypeBuilder<RandomCatBox>&) {}

void RandomCatBox::ChangePosition(engine::Vector2 pos) {
    // Moves this same object instead of making a new one, with z held at 0.
    transform()->SetPosition({pos.x, pos.y, 0});
}

void RandomCatBox::HitHeadCat(engine::Collider2D& col) {
    auto* head = dynamic_cast<HeadCat*>(HeadCatOf(col));
    if (!head) return;
    // The report comes first: it already places the next box.
    TargetManager* targets = TargetManager::Of(*gameObject());
    // Without a target manager the touch has no effect at all, not even the sound.
    if (!targets) return;
    targets->MeetRandomCatbox(*this);
    head->EmotionExpression(EmotionState::Groove);
    AudioManager::Instance()->Play("ding", Channel::Sound);
}
