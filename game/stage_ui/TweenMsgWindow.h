#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage_ui/MiniWindow.h"

namespace engine {
class Text;
}

// A line of text whose template animates on its own (the hint to slide); it is never redrawn.
class TweenMsgWindow : public MiniWindow {
public:
    engine::Ref<engine::Text> text;
    std::string str;

    void Init() override;
    void SetString(std::string s) override;
};
