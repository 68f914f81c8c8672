#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/lobby_ui/BtnMainPanel.h"

namespace engine {
class Image;
}

// The cat jelly on the currency bar, with the time to the next refill and its gauge.
class CatJellyPanel : public BtnMainPanel {
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> gauge;

    void Init(std::function<void(int)> action) override;
    void ShowOwnNumber() override;
    int helpNumber() const override { return 1; }
    // Seconds to the next cat jelly; no value when it is full.
    void ShowTime(std::optional<float> time);

    static void Describe(engine::TypeBuilder<CatJellyPanel>& t);

protected:
    void OnDestroy() override;
};
