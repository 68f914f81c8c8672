#include "game/lobby/MusicOptionObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(MusicOptionObject, "MusicOptionObject")

void MusicOptionObject::Describe(engine::TypeBuilder<MusicOptionObject>&) {}

void MusicOptionObject::Init(bool on) {
    isOn = on;
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    AudioManager::Instance()->OnOffMusic(isOn);
    SetOnOff(isOn);
}

void MusicOptionObject::Toggling() {
    isOn = !isOn;
    AudioManager::Instance()->OnOffMusic(isOn);
    UserInfoManager::Instance()->SetMusic(isOn);
    SetOnOff(isOn);
}

void MusicOptionObject::SetOnOff(bool on) {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (animator) animator->SetBool("OnOff", on);
}
