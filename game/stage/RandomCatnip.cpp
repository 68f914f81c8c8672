/*
 * Handles a touch as the box does, but through the manager's catnip call and with its own mood and
 * sound.
 */
#include "game/stage/RandomCatnip.h"

#include "engine/core/Transform.h"
#include "game/foundation/AudioManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(RandomCatnip, "RandomCatnip")

void RandomCatnip::Describe(engine::TypeBuilder<RandomCatnip>&) {}

void RandomCatnip::ChangePosition(engine::Vector2 pos) {
    transform()->SetPosition({pos.x, pos.y, 0});
}

void RandomCatnip::HitHeadCat(engine::Collider2D& col) {
    auto* head = dynamic_cast<HeadCat*>(HeadCatOf(col));
    // A touch by anything other than the head ends here, so tail cats passing over do not collect
    // it.
    if (!head) return;
    // The report comes first: it already places the next box.
    TargetManager* targets = TargetManager::Of(*gameObject());
    if (!targets) return;
    // Passes itself along, so the manager knows which catnip was met.
    targets->MeetRandomCatnip(*this);
    head->EmotionExpression(EmotionState::LoveLove);
    AudioManager::Instance()->Play("capnip", Channel::Sound);
}
