#include "game/lobby_ui/BtnStage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/AudioManager.h"

REGISTER_COMPONENT(BtnStage, "BtnStage")

void BtnStage::Describe(engine::TypeBuilder<BtnStage>&) {}

void BtnStage::Init(std::function<void()> action) {
    button = GetComponent<engine::Button>();
    twPos = GetComponent<Tweener::TweenUIPosition>();
    engine::Ref<BtnStage> self(this);
    if (button)
        button->onClick().AddListener([self, action] {
            // A scene change: act on the first press only.
            if (!self || self->isPressed) return;
            self->isPressed = true;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            if (action) action();
        });
}

void BtnStage::IntoCanvas(bool isIn) {
    if (isIn == isInCanvas) return;
    isInCanvas = isIn;
    if (!twPos) return;
    if (isIn)
        twPos->PlayBack();
    else
        twPos->Play();
}
