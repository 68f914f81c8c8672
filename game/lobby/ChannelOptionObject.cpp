/*
 * Keeps isOn, the audio channel and the animator in step, leaving Apply and Store to subclasses;
 * Init stores nothing, because its value is handed in.
 */
#include "game/lobby/ChannelOptionObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/foundation/AudioManager.h"

void ChannelOptionObject::Init(bool on) {
    isOn = on;
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    Apply(isOn);
    SetOnOff(isOn);
}

void ChannelOptionObject::Toggling() {
    isOn = !isOn;
    // Applied before SetOnOff, so the click sounds after the change.
    Apply(isOn);
    Store(isOn);
    SetOnOff(isOn);
}

void ChannelOptionObject::SetOnOff(bool on) {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (animator) animator->SetBool("OnOff", on);
}
