/*
 * Shows the player's catnip on the top panel. Init finds the text and icon and writes a zero, and
 * InGameState draws the real amount and subscribes to the catnip event for later changes.
 */
#include "game/stage_ui/UpPanelCatnip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(UpPanelCatnip, "UpPanelCatnip");

void UpPanelCatnip::Describe(engine::TypeBuilder<UpPanelCatnip>&) {}

void UpPanelCatnip::Init(TargetType) {
    targetText = HudParts::Get<engine::Text>(gameObject(), "CatnipText");
    targetIcon = HudParts::Get<engine::Image>(gameObject(), "CatnipIcon");
    // The icon is looked up before this return, so CatnipIconPos works even without a text.
    if (!targetText) return;
    targetText->gameObject()->SetActive(true);
    targetText->SetEnabled(true);
    targetText->SetText("0");
}

void UpPanelCatnip::InGameState() {
    ShowCatnipAmount();
    EventManager* events = EventManager::Instance();
    events->DisplayCatnipAmount.Subscribe(this, &UpPanelCatnip::ShowCatnipAmount);
    events->UpdateCatnipAmount();
}

void UpPanelCatnip::ShowCatnipAmount() {
    if (targetText) targetText->SetText(std::to_string(UserInfoManager::Instance()->catnip()));
}

engine::Vector3 UpPanelCatnip::CatnipIconPos() const {
    // Without an icon the zero vector comes back, so an effect would fly to the origin.
    return targetIcon ? targetIcon->transform()->position() : engine::Vector3{};
}
