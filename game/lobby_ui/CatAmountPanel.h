#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/BtnMainPanel.h"

// The cat counter on the currency bar: owned cats over the places of the collection.
class CatAmountPanel : public BtnMainPanel {
public:
    engine::Ref<engine::Text> curAmount;
    engine::Ref<engine::Text> maxAmount;

    void Init(std::function<void(int)> action) override;
    int helpNumber() const override { return 4; }
    void ChangeMax();
    void ChangeCurrent(int catCount);

    static void Describe(engine::TypeBuilder<CatAmountPanel>& t);

protected:
    void OnDestroy() override;
};
