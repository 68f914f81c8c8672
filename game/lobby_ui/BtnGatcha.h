#pragma once
#include <functional>

#include "game/lobby_ui/iButton.h"

// The lobby's way to the cat gacha, where catnip buys a draw. Shown from the first UI level on;
// a scene change, so it acts on the first press only.
class BtnGatcha : public iButton {
public:
    void Init(std::function<void()> action) override;
    void SetUILevel(int uiLevel);
    void PushBtn();

    static void Describe(engine::TypeBuilder<BtnGatcha>& t);

private:
    std::function<void()> act_;
    bool isPush_ = false;
};
