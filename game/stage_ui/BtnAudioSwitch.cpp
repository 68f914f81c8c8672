/*
 * Switches music or sound on a press and keeps the profile, the audio manager and the "Off" child
 * in step. The profile holds the state: isOn reads it, Toggle writes the opposite, and Show reads
 * it again to update the icon.
 */
#include "game/stage_ui/BtnAudioSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(BtnAudioSwitch, "BtnAudioSwitch");

void BtnAudioSwitch::Describe(engine::TypeBuilder<BtnAudioSwitch>& t) {
    t.Field("isMusic", &BtnAudioSwitch::isMusic);
}

void BtnAudioSwitch::Init() {
    off = gameObject()->Find("Off");
    // Guards the listener: if Init hooked the button twice, one press would toggle twice and
    // change nothing.
    if (!btn) {
        btn = GetComponent<engine::Button>();
        engine::Ref<BtnAudioSwitch> self(this);
        if (btn)
            btn->onClick().AddListener([self] {
                if (self) self->Toggle();
            });
    }
    Show();
}

bool BtnAudioSwitch::isOn() const {
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    return isMusic ? user.musicOnOff : user.soundOnOff;
}

void BtnAudioSwitch::Toggle() {
    const bool on = !isOn();
    UserInfoManager* profile = UserInfoManager::Instance();
    AudioManager* audio = AudioManager::Instance();
    if (isMusic) {
        profile->SetMusic(on);
        audio->OnOffMusic(on);
    } else {
        profile->SetSound(on);
        audio->OnOffSound(on);
        // Played after OnOffSound, so the click meets the new setting.
        audio->PlayOneShot("button", Channel::Sound);
    }
    Show();
}

void BtnAudioSwitch::Show() {
    if (off) off->SetActive(!isOn());
}
