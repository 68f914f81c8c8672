/*
 * Makes rewarded and interstitial adverts that differ only in one flag and share one ready switch.
 * Initialize calls its callback before it returns.
 */
#include "game/ads/SimulatedAdUnitService.h"

#include "game/ads/SimulatedAdUnit.h"

void SimulatedAdUnitService::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

std::shared_ptr<AdUnit> SimulatedAdUnitService::CreateRewarded(const std::string& unitId) {
    return std::make_shared<SimulatedAdUnit>(unitId, true, ready_);
}

std::shared_ptr<AdUnit> SimulatedAdUnitService::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<SimulatedAdUnit>(unitId, false, ready_);
}
