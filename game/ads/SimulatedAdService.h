#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ads/AdResult.h"
#include "game/ads/AdService.h"

class SimulatedAdOverlay;

// The desktop build's advertising service: every placement is ready once initialised unless the
// ready switch is off, and an advert is the full-screen overlay of SimulatedAdOverlay. One advert
// plays at a time.
class SimulatedAdService : public AdService {
public:
    ~SimulatedAdService() override;

    void Initialize(const std::string& gameId) override;
    void AddListener(AdListener* listener) override;
    void RemoveListener(AdListener* listener) override;
    bool IsReady(const std::string& placementId) const override;
    // Not ready (or no template): an error and a failed finish, at once.
    void Show(const std::string& placementId) override;

    // Off: no placement is ready, as when the network has no advert to give.
    void SetReady(bool ready) { ready_ = ready; }
    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    // The advert on screen, or null.
    SimulatedAdOverlay* overlay() const;
    // Placements shown so far, oldest first.
    const std::vector<std::string>& shown() const { return shown_; }

private:
    void Finished(const std::string& placementId, AdResult result);

    bool initialized_ = false;
    bool ready_ = true;
    std::string gameId_;
    std::vector<AdListener*> listeners_;
    std::vector<std::string> shown_;
    engine::Ref<SimulatedAdOverlay> overlay_;
};
