#include "game/lobby/SoundOptionObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(SoundOptionObject, "SoundOptionObject")

void SoundOptionObject::Describe(engine::TypeBuilder<SoundOptionObject>&) {}

void SoundOptionObject::Init(bool on) {
    isOn = on;
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    AudioManager::Instance()->OnOffSound(isOn);
    SetOnOff(isOn);
}

void SoundOptionObject::Toggling() {
    isOn = !isOn;
    AudioManager::Instance()->OnOffSound(isOn);
    UserInfoManager::Instance()->SetSound(isOn);
    SetOnOff(isOn);
}

void SoundOptionObject::SetOnOff(bool on) {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (animator) animator->SetBool("OnOff", on);
}
