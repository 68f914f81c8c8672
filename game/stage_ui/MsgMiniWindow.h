/*
 * Declares the plain text line: SetString stores the words, and RefreshWindow writes them to the
 * bound text component.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage_ui/MiniWindow.h"

namespace engine {
class Text;
}

// A plain line of text.
class MsgMiniWindow : public MiniWindow {
public:
    engine::Ref<engine::Text> text;
    // Kept apart from the component, so a refresh can write it again.
    std::string str;

    void Init() override;
    void SetString(std::string s) override;
    void RefreshWindow() override;
};
