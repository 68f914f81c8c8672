/*
 * Takes one advert from loading to its end and reports each step through the handlers. Load
 * answers before it returns, so the handlers must be hooked before it is called.
 */
#include "game/ads/SimulatedAdUnit.h"

#include "game/ads/SimulatedAdOverlay.h"

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

SimulatedAdUnit::SimulatedAdUnit(std::string unitId, bool rewarded, std::shared_ptr<const bool> ready)
    : unitId_(std::move(unitId)), rewarded_(rewarded), ready_(std::move(ready)) {}

void SimulatedAdUnit::Load() {
    loadAsked_ = true;
    Call(IsLoaded() ? handlers.onLoaded : handlers.onFailedToLoad);
}

bool SimulatedAdUnit::IsLoaded() const {
    // The switch is read on each call, so an advert that was loaded stops being so while the
    // switch is off.
    return loadAsked_ && !used_ && *ready_;
}

void SimulatedAdUnit::Show() {
    SimulatedAdOverlay* overlay = nullptr;
    if (IsLoaded()) {
        // The advert stays alive through its handlers even if one of them replaces it.
        overlay = SimulatedAdOverlay::Open([self = shared_from_this()](AdResult r) {
            // A copy, so a handler may change the advert's handlers while one of them is running.
            Handlers h = self->handlers;
            if (r == AdResult::Failed) {
                Call(h.onFailedToShow);
                return;
            }
            // A skipped advert gets only onClosed, without the reward.
            if (r == AdResult::Finished && self->rewarded_) Call(h.onUserEarnedReward);
            Call(h.onClosed);
        });
    }
    if (!overlay) {
        Call(handlers.onFailedToShow);
        return;
    }
    // Set only once the overlay is open, so a failed Show does not use the advert up.
    used_ = true;
    Call(handlers.onOpening);
}
