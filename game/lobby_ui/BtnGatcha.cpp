/*
 * Puts a one-shot guard between the button and its action: the base class gets PushBtn as its
 * listener, and Init arms the guard again.
 */
#include "game/lobby_ui/BtnGatcha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/AudioManager.h"

REGISTER_COMPONENT(BtnGatcha, "BtnGatcha")

void BtnGatcha::Describe(engine::TypeBuilder<BtnGatcha>& t) {
    t.Inherits<iButton>();
}

void BtnGatcha::Init(std::function<void()> action) {
    act_ = std::move(action);
    isPush_ = false;
    engine::Ref<BtnGatcha> self(this);
    iButton::Init([self] {
        if (self) self->PushBtn();
    });
}

void BtnGatcha::SetUILevel(int uiLevel) {
    gameObject()->SetActive(uiLevel >= 1);
}

void BtnGatcha::PushBtn() {
    if (isPush_) return;
    // Set before the action runs, so a press during it is dropped too.
    isPush_ = true;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (act_) act_();
}
