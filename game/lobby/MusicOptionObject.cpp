/*
 * Gives the music switch its two effects: Apply turns the music on or off in the audio manager,
 * and Store hands the choice to the profile.
 */
#include "game/lobby/MusicOptionObject.h"

#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(MusicOptionObject, "MusicOptionObject")

void MusicOptionObject::Describe(engine::TypeBuilder<MusicOptionObject>&) {}

void MusicOptionObject::Apply(bool on) {
    AudioManager::Instance()->OnOffMusic(on);
}

void MusicOptionObject::Store(bool on) {
    UserInfoManager::Instance()->SetMusic(on);
}
