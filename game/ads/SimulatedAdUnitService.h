#pragma once
#include <memory>

#include "game/ads/AdUnitService.h"

// The desktop build's ad-unit service: adverts load at once while the ready switch is on and
// play as the overlay of SimulatedAdOverlay.
class SimulatedAdUnitService : public AdUnitService {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<AdUnit> CreateRewarded(const std::string& unitId) override;
    std::shared_ptr<AdUnit> CreateInterstitial(const std::string& unitId) override;

    // Off: adverts asked to load stay unloaded until it is on again.
    void SetReady(bool ready) { *ready_ = ready; }

private:
    // Shared with the adverts, which may outlive the service.
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(true);
};
