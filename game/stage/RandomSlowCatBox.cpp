/*
 * Does what the plain random box does on a head's touch and also asks the stage manager to slow
 * the train.
 */
#include "game/stage/RandomSlowCatBox.h"

#include "engine/core/Transform.h"
#include "game/foundation/AudioManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(RandomSlowCatBox, "RandomSlowCatBox")

void RandomSlowCatBox::Describe(engine::TypeBuilder<RandomSlowCatBox>&) {}

void RandomSlowCatBox::ChangePosition(engine::Vector2 pos) {
    transform()->SetPosition({pos.x, pos.y, 0});
}

void RandomSlowCatBox::HitHeadCat(engine::Collider2D& col) {
    auto* head = dynamic_cast<HeadCat*>(HeadCatOf(col));
    if (!head) return;
    // The report comes first: it already places the next box.
    TargetManager* targets = TargetManager::Of(*gameObject());
    // Leaving here also skips the slowdown, so the train's speed never changes for a box that was
    // not reported.
    if (!targets) return;
    targets->MeetRandomSlowCatbox(*this);
    // Without a stage manager only this step is dropped; the mood, the effect and the sound still
    // follow.
    if (auto* gm = GameManager::Of(*gameObject())) gm->ReduceSpeed();
    head->EmotionExpression(EmotionState::Groove);
    head->PlayEffSlowDown();
    AudioManager::Instance()->Play("SpeedDown", Channel::Sound);
}
