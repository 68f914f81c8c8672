/*
 * Shows the catnip count, read from the profile on each panel event; Init subscribes and OnDestroy
 * unsubscribes.
 */
#include "game/lobby_ui/CatnipPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(CatnipPanel, "CatnipPanel")

void CatnipPanel::Describe(engine::TypeBuilder<CatnipPanel>&) {}

void CatnipPanel::Init(std::function<void(int)> action) {
    BtnMainPanel::Init(std::move(action));
    EventManager::Instance()->DisplayUpPanel.Subscribe(this, &CatnipPanel::ShowOwnNumber);
}

void CatnipPanel::ShowOwnNumber() {
    if (text) text->SetText(std::to_string(UserInfoManager::Instance()->catnip()));
}

void CatnipPanel::OnDestroy() {
    // Tested because the event manager may be destroyed first; the subscription must not outlive
    // the panel.
    if (auto* events = engine::FindObjectOfType<EventManager>())
        events->DisplayUpPanel.Unsubscribe(this, &CatnipPanel::ShowOwnNumber);
}
