/*
 * Opens a tutorial window when the head cat enters, provided the profile has not yet recorded it
 * as seen. The window number is checked before it is used as an index into the seen list.
 */
#include "game/stage/TutorialBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Channel.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(TutorialBox, "TutorialBox")

void TutorialBox::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->GetComponent<HeadCat>()) return;
    // Windows count from 1 and the profile's flags from 0, so window 2 uses flag 1.
    const int flag = winNo - 1;
    if (flag < 0 || flag >= StaticData::maxTutorialCount) {
        // No window would open to end the pause: the stage would hang.
        engine::Log::Error("Wrong tutorial window");
        return;
    }
    UserInfoManager* profile = UserInfoManager::Instance();
    if (profile->listSeenTutorial()[static_cast<size_t>(flag)]) return;
    // Recorded before the window is requested, so it counts as seen even if no GameManager is
    // found.
    profile->SeenToturial(flag);
    if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeStateTutorial(winNo);
    AudioManager::Instance()->Play("Tutorial", Channel::Sound);
}

void TutorialBox::Describe(engine::TypeBuilder<TutorialBox>& t) {
    t.Field("winNo", &TutorialBox::winNo);
}
