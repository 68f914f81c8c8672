/*
 * Puts a table text into the Text component on the same object; without one, nothing happens.
 */
#include "game/lobby_ui/LobbyLabel.h"

#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"

REGISTER_COMPONENT(LobbyLabel, "LobbyLabel")

void LobbyLabel::Describe(engine::TypeBuilder<LobbyLabel>& t) {
    // Lets scene data set the number before Start reads it.
    t.Field("textID", &LobbyLabel::textID);
}

void LobbyLabel::Start() {
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(GameData::Instance()->GetNationLanguage(textID));
}
