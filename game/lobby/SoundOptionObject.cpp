/*
 * Gives the sound switch its two effects: Apply turns the sound on or off in the audio manager,
 * and Store hands the choice to the profile.
 */
#include "game/lobby/SoundOptionObject.h"

#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(SoundOptionObject, "SoundOptionObject")

void SoundOptionObject::Describe(engine::TypeBuilder<SoundOptionObject>&) {}

void SoundOptionObject::Apply(bool on) {
    AudioManager::Instance()->OnOffSound(on);
}

void SoundOptionObject::Store(bool on) {
    UserInfoManager::Instance()->SetSound(on);
}
