/*
 * Shows the cat jelly count and the wait for the next one. The count is redrawn by the panel event
 * that Init subscribes to, while the time is pushed in from outside through ShowTime.
 */
#include "game/lobby_ui/CatJellyPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/StaticData.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(CatJellyPanel, "CatJellyPanel")

void CatJellyPanel::Describe(engine::TypeBuilder<CatJellyPanel>&) {}

void CatJellyPanel::Init(std::function<void(int)> action) {
    BtnMainPanel::Init(std::move(action));
    engine::GameObject* gage = gameObject()->Find("TimeGage");
    timeText = gage ? gage->GetComponent<engine::Text>() : nullptr;
    // The gauge is searched for under TimeGage, so without that object both the time and the gauge
    // are skipped.
    engine::GameObject* fill = gage ? gage->Find("Image") : nullptr;
    gauge = fill ? fill->GetComponent<engine::Image>() : nullptr;
    EventManager::Instance()->DisplayUpPanel.Subscribe(this, &CatJellyPanel::ShowOwnNumber);
}

void CatJellyPanel::ShowOwnNumber() {
    if (text) text->SetText(std::to_string(UserInfoManager::Instance()->catJelly()));
}

void CatJellyPanel::ShowTime(std::optional<float> time) {
    if (!time) {
        if (timeText) timeText->SetText("MAX");
        if (gauge) gauge->SetFillAmount(1);
        return;
    }
    // Fractions of a second are cut off for the text: 150.7 becomes 150 and shows as 2:30.
    const int whole = static_cast<int>(*time);
    if (timeText) timeText->SetText(" " + std::to_string(whole / 60) + ":" + std::to_string(whole % 60));
    // Uses the uncut time, so the gauge shrinks smoothly as the wait runs down.
    if (gauge) gauge->SetFillAmount(*time / StaticData::SecondCatJellyAdd);
}

void CatJellyPanel::OnDestroy() {
    if (auto* events = engine::FindObjectOfType<EventManager>())
        events->DisplayUpPanel.Unsubscribe(this, &CatJellyPanel::ShowOwnNumber);
}
