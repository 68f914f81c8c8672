#pragma once
#include "game/lobby_ui/BtnMainPanel.h"

// The bells on the currency bar, redrawn by the top panel event.
class BellPanel : public BtnMainPanel {
public:
    void Init(std::function<void(int)> action) override;
    void ShowOwnNumber() override;
    int helpNumber() const override { return 3; }

    static void Describe(engine::TypeBuilder<BellPanel>& t);

protected:
    void OnDestroy() override;
};
