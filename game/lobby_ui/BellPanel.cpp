/*
 * Shows the profile's bell count and redraws it whenever the top panel event is raised, staying
 * subscribed from Init until the panel is destroyed.
 */
#include "game/lobby_ui/BellPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(BellPanel, "BellPanel")

void BellPanel::Describe(engine::TypeBuilder<BellPanel>&) {}

void BellPanel::Init(std::function<void(int)> action) {
    BtnMainPanel::Init(std::move(action));
    EventManager::Instance()->DisplayUpPanel.Subscribe(this, &BellPanel::ShowOwnNumber);
}

void BellPanel::ShowOwnNumber() {
    if (text) text->SetText(std::to_string(UserInfoManager::Instance()->bell()));
}

void BellPanel::OnDestroy() {
    // Searches for a living EventManager instead of calling Instance(), because during teardown it
    // may already be gone, and then there is nothing to unsubscribe from.
    if (auto* events = engine::FindObjectOfType<EventManager>())
        events->DisplayUpPanel.Unsubscribe(this, &BellPanel::ShowOwnNumber);
}
