/*
 * Switches the colour-blind setting on a press and repaints what depends on it. The profile holds
 * the state; Toggle stores the opposite value, has the stage's timers, marks and areas refresh
 * their palettes, then updates the "Off" child. Init finds the children, sets the caption and
 * hooks the button.
 */
#include "game/stage_ui/BtnColorBlind.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Area.h"
#include "game/stage_ui/AreaMark.h"
#include "game/stage_ui/UpPanelTimer.h"

REGISTER_COMPONENT(BtnColorBlind, "BtnColorBlind");

namespace {
constexpr int kCaptionText = 1450;
}

void BtnColorBlind::Describe(engine::TypeBuilder<BtnColorBlind>&) {}

void BtnColorBlind::Init() {
    off = gameObject()->Find("Off");
    if (engine::GameObject* caption = gameObject()->Find("Caption"))
        if (auto* text = caption->GetComponent<engine::Text>())
            text->SetText(GameData::Instance()->GetNationLanguage(kCaptionText));
    // The listener is added only when the button is first found, so a repeated Init does not make
    // one press toggle twice.
    if (!btn) {
        btn = GetComponent<engine::Button>();
        engine::Ref<BtnColorBlind> self(this);
        if (btn)
            btn->onClick().AddListener([self] {
                if (self) self->Toggle();
            });
    }
    Show();
}

bool BtnColorBlind::isOn() const {
    return UserInfoManager::Instance()->isColorBlind();
}

void BtnColorBlind::Toggle() {
    // Stored before the refresh and Show, since Show reads the setting back from the profile.
    UserInfoManager::Instance()->SetColorBlind(!isOn());
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    RefreshStage();
    Show();
}

void BtnColorBlind::RefreshStage() {
    for (UpPanelTimer* t : engine::FindObjectsOfType<UpPanelTimer>(true)) t->RefreshPalette();
    // A mark that has no state yet ignores this and takes its colour at its first ChangeGage.
    for (AreaMark* m : engine::FindObjectsOfType<AreaMark>(true)) m->RefreshPalette();
    for (Area* a : engine::FindObjectsOfType<Area>(true)) a->RefreshPalette();
}

void BtnColorBlind::Show() {
    if (off) off->SetActive(!isOn());
}
