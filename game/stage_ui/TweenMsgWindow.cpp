/*
 * Shows one line of message on top of the mini window set-up: Init finds the text component and
 * SetString keeps the line and draws it.
 */
#include "game/stage_ui/TweenMsgWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TweenMsgWindow, "TweenMsgWindow")

void TweenMsgWindow::Init() {
    MiniWindow::Init();
    engine::GameObject* obj = FindPart("Text");
    text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error("No Text on the message window");
}

void TweenMsgWindow::SetString(std::string s) {
    str = std::move(s);
    if (text) text->SetText(str);
}
