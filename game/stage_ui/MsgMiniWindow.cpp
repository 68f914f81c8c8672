/*
 * Binds the object "Text" and writes the stored string to it. A string set before Init is only
 * kept, because RefreshWindow skips an unbound text; a later refresh shows it.
 */
#include "game/stage_ui/MsgMiniWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(MsgMiniWindow, "MsgMiniWindow")

void MsgMiniWindow::Init() {
    // The base gathers the tweens that OpenWindow plays.
    MiniWindow::Init();
    engine::GameObject* obj = FindPart("Text");
    text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error("No Text on the message window");
}

void MsgMiniWindow::SetString(std::string s) {
    str = std::move(s);
    RefreshWindow();
}

void MsgMiniWindow::RefreshWindow() {
    if (text) text->SetText(str);
}
