/*
 * Keeps two numbers, owned cats and places, in step with the profile. Init subscribes to the two
 * cat events and draws both numbers once, so the panel is right before the first event arrives.
 * OnDestroy takes the subscriptions back.
 */
#include "game/lobby_ui/CatAmountPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(CatAmountPanel, "CatAmountPanel")

void CatAmountPanel::Describe(engine::TypeBuilder<CatAmountPanel>&) {}

void CatAmountPanel::Init(std::function<void(int)> action) {
    BtnMainPanel::Init(std::move(action));
    engine::GameObject* cur = gameObject()->Find("curAmount");
    engine::GameObject* max = gameObject()->Find("maxAmount");
    curAmount = cur ? cur->GetComponent<engine::Text>() : nullptr;
    maxAmount = max ? max->GetComponent<engine::Text>() : nullptr;
    EventManager* events = EventManager::Instance();
    events->DisplayMaxCatAmount.Subscribe(this, &CatAmountPanel::ChangeMax);
    events->DisplayCurCatAmount.Subscribe(this, &CatAmountPanel::ChangeCurrent);
    ChangeMax();
    // The cat line reports the count when it is built; until then count the owned places here.
    const auto& ids = UserInfoManager::Instance()->catIDs();
    // A place holding 0 is empty: IDs 3, 0, 5, 0 count as 2 owned cats out of 4 places.
    ChangeCurrent(static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; })));
}

void CatAmountPanel::ChangeMax() {
    // The size of the list includes empty places, which makes it the maximum.
    if (maxAmount) maxAmount->SetText(std::to_string(UserInfoManager::Instance()->catIDs().size()));
}

void CatAmountPanel::ChangeCurrent(int catCount) {
    if (curAmount) curAmount->SetText(std::to_string(catCount));
}

void CatAmountPanel::OnDestroy() {
    // The event manager is searched for and tested, as it may be gone before this panel.
    // Unsubscribing keeps later events from reaching a destroyed panel.
    if (auto* events = engine::FindObjectOfType<EventManager>()) {
        events->DisplayMaxCatAmount.Unsubscribe(this, &CatAmountPanel::ChangeMax);
        events->DisplayCurCatAmount.Unsubscribe(this, &CatAmountPanel::ChangeCurrent);
    }
}
