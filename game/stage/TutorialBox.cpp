#include "game/stage/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Channel.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(TutorialBox, "TutorialBox")

void TutorialBox::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->GetComponentInParent<HeadCat>()) return;
    UserInfoManager* profile = UserInfoManager::Instance();
    const auto& seen = profile->listSeenTutorial();
    const int flag = winNo - 1;
    if (flag >= 0 && flag < static_cast<int>(seen.size()) && seen[static_cast<size_t>(flag)]) return;
    profile->SeenToturial(flag);
    GameManager::Instance()->ChangeStateTutorial(winNo);
    AudioManager::Instance()->Play("Tutorial", Channel::Sound);
}

void TutorialBox::Describe(engine::TypeBuilder<TutorialBox>& t) {
    t.Field("winNo", &TutorialBox::winNo);
}
