#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the panel shop.
class BtnEnterNewShop : public iMainButton {
public:
    // The menu sets every button up first; the lobby then hands this one its action without a
    // second press sound.
    void Init(std::function<void()> action) override;

    static void Describe(engine::TypeBuilder<BtnEnterNewShop>& t);

private:
    bool inited_ = false;
};
