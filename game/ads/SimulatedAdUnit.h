#pragma once
#include <memory>
#include <string>

#include "game/ads/AdUnit.h"

// One simulated advert of SimulatedAdUnitService. Loaded once asked to load while the service is
// ready; shown as the overlay, a finished rewarded one earns its reward before it closes.
class SimulatedAdUnit : public AdUnit, public std::enable_shared_from_this<SimulatedAdUnit> {
public:
    SimulatedAdUnit(std::string unitId, bool rewarded, std::shared_ptr<const bool> ready);

    void Load() override;
    bool IsLoaded() const override;
    void Show() override;

    const std::string& unitId() const { return unitId_; }

private:
    std::string unitId_;
    bool rewarded_;
    std::shared_ptr<const bool> ready_;
    bool loadAsked_ = false;
    bool used_ = false;  // an advert object plays once
};
