/*
 * Runs one boost switch: its toggle, its cover, its price and its new mark. Init looks up the
 * child objects by path, stores the owner's callback and puts the switch in its starting state.
 * After that a change of the toggle first calls the callback and then ActiveToggle, which updates
 * the check on the price.
 */
#include "game/lobby_ui/StageToggle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameData/GameData.h"

REGISTER_COMPONENT(StageToggle, "StageToggle")

void StageToggle::Describe(engine::TypeBuilder<StageToggle>&) {}

bool StageToggle::isOn() const {
    return toggle && toggle->isOn();
}

void StageToggle::Init(std::function<void(bool)> action, bool isCover, bool isNew) {
    engine::GameObject* self = gameObject();
    toggle = GetComponent<engine::Toggle>();
    tglCover = self->Find("Cover");
    priceCheck = self->Find("Price/Check");
    priceCover = self->Find("Price/Cover");
    newMark = self->Find("Background/New");
    engine::GameObject* price = self->Find("Price/Price");
    engine::GameObject* icon = price ? price->Find("Icon") : nullptr;
    engine::GameObject* text = price ? price->Find("Text") : nullptr;
    costIcon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    costText = text ? text->GetComponent<engine::Text>() : nullptr;
    action_ = std::move(action);
    if (toggle) {
        // Init may be called again on the same object; clearing the listeners first keeps one
        // switch from running the callback twice.
        toggle->onValueChanged().RemoveAllListeners();
        engine::Ref<StageToggle> me(this);
        toggle->onValueChanged().AddListener([me](bool on) {
            if (!me) return;
            if (me->action_) me->action_(on);
            me->ActiveToggle(on);
        });
    } else {
        engine::Log::Error("Can't Find Toggle");
    }

    const GameData* data = GameData::Instance();
    const auto* cost = data->dataCost.FindID(kPriceCostID);
    if (cost) {
        if (costText) costText->SetText(std::to_string(cost->Value()));
        if (costIcon && data->iconReward)
            if (engine::Sprite* sprite = data->iconReward->GetSprite(cost->IconName()))
                costIcon->SetSprite(sprite);
    } else {
        // Without a price the boost cannot be offered; the window still opens. The window says
        // once that the row is missing, not once per boost.
        if (costText) costText->SetText("-");
        // Overrides the caller's value, so a missing row also locks the toggle and suppresses the
        // new mark below.
        isCover = true;
    }
    CoverToggle(isCover);
    // Switched off without notifying, because a normal change would run the owner's callback
    // during set-up.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    // The new mark stays until the player first switches the boost.
    ActiveToggle(false);
    // Has to follow ActiveToggle, which hides the mark on every call. With isNew true and isCover
    // true the mark stays hidden, as a covered boost cannot be tried.
    if (newMark) newMark->SetActive(isNew && !isCover);
}

// Covering locks the toggle and shows both covers, but leaves its on or off value as it was.
void StageToggle::CoverToggle(bool isCover) {
    if (toggle) toggle->SetInteractable(!isCover);
    if (tglCover) tglCover->SetActive(isCover);
    if (priceCover) priceCover->SetActive(isCover);
}

void StageToggle::ActiveToggle(bool on) {
    if (newMark) newMark->SetActive(false);
    if (priceCheck) priceCheck->SetActive(on);
}
