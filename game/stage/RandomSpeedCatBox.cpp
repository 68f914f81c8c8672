/*
 * Turns the head cat's contact with this box into a faster game. Contacts without a HeadCat are
 * ignored; otherwise the box is reported to the TargetManager first, and the speed increase,
 * emotion, effect and sound follow.
 */
#include "game/stage/RandomSpeedCatBox.h"

#include "engine/core/Transform.h"
#include "game/foundation/AudioManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(RandomSpeedCatBox, "RandomSpeedCatBox")

void RandomSpeedCatBox::Describe(engine::TypeBuilder<RandomSpeedCatBox>&) {}

void RandomSpeedCatBox::ChangePosition(engine::Vector2 pos) {
    transform()->SetPosition({pos.x, pos.y, 0});
}

void RandomSpeedCatBox::HitHeadCat(engine::Collider2D& col) {
    auto* head = dynamic_cast<HeadCat*>(HeadCatOf(col));
    if (!head) return;
    // The report comes first: it already places the next box.
    TargetManager* targets = TargetManager::Of(*gameObject());
    // With no target manager the contact has no effect at all: no count, no speed-up, no sound.
    if (!targets) return;
    targets->MeetRandomSpeedCatbox(*this);
    if (auto* gm = GameManager::Of(*gameObject())) gm->IncreaseSpeed();
    head->EmotionExpression(EmotionState::Groove);
    head->PlayEffSpeedUp();
    AudioManager::Instance()->Play("SpeedUp", Channel::Sound);
}
