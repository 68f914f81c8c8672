#pragma once
#include "game/lobby_ui/BtnMainPanel.h"

// The catnip on the currency bar, redrawn by the top panel event.
class CatnipPanel : public BtnMainPanel {
public:
    void Init(std::function<void(int)> action) override;
    void ShowOwnNumber() override;
    int helpNumber() const override { return 2; }

    static void Describe(engine::TypeBuilder<CatnipPanel>& t);

protected:
    void OnDestroy() override;
};
