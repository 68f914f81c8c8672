/*
 * Opens an overlay for a placement and tells the registered listeners how it goes: Show announces
 * the start, and the overlay's callback leads to Finished, which announces the end. Initialize has
 * to come first, because until then IsReady is false and Show reports an error and a failed
 * finish.
 */
#include "game/ads/SimulatedAdService.h"

#include <algorithm>

#include "game/ads/AdListener.h"
#include "game/ads/SimulatedAdOverlay.h"

SimulatedAdService::~SimulatedAdService() {
    // An advert still on screen reports to nobody once its service is gone.
    if (SimulatedAdOverlay* o = overlay()) o->Detach();
}

void SimulatedAdService::Initialize(const std::string& gameId) {
    gameId_ = gameId;
    initialized_ = true;
}

void SimulatedAdService::AddListener(AdListener* listener) {
    // A listener added twice is stored once, so it hears each event once and one removal is
    // enough.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void SimulatedAdService::RemoveListener(AdListener* listener) {
    std::erase(listeners_, listener);
}

bool SimulatedAdService::IsReady(const std::string&) const {
    return initialized_ && ready_ && !overlay();
}

SimulatedAdOverlay* SimulatedAdService::overlay() const {
    return overlay_.get();
}

void SimulatedAdService::Show(const std::string& placementId) {
    SimulatedAdOverlay* o = nullptr;
    if (IsReady(placementId))
        o = SimulatedAdOverlay::Open([this, placementId](AdResult r) { Finished(placementId, r); });
    if (!o) {
        for (AdListener* l : std::vector<AdListener*>(listeners_))
            l->OnAdError("Advert not ready: " + placementId);
        Finished(placementId, AdResult::Failed);
        return;
    }
    // Set before the listeners are told, so IsReady already answers false inside OnAdStart.
    overlay_ = o;
    shown_.push_back(placementId);
    for (AdListener* l : std::vector<AdListener*>(listeners_)) l->OnAdStart(placementId);
}

void SimulatedAdService::Finished(const std::string& placementId, AdResult result) {
    // Cleared first, so a listener can show the next advert from within OnAdFinish.
    overlay_.Reset();
    // A copy: a listener may unregister while being told.
    for (AdListener* l : std::vector<AdListener*>(listeners_)) l->OnAdFinish(placementId, result);
}
