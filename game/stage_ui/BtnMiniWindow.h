#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage_ui/MiniWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A line of text with a button that acts once (an advert offer, the way to the gacha).
class BtnMiniWindow : public MiniWindow {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> text;
    bool isPush = false;
    std::vector<std::function<void()>> action;

    void Init() override;
    void SetAction(std::function<void()> a) override;
    void SetString(std::string str) override;

    void btnPush();
    // True hides the button: the failure window passes whether an advert has already paid out.
    void bntActive(bool isActive);

private:
    bool hooked_ = false;
};
