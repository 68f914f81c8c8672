#pragma once
#include <string>

#include "game/ads/AdResult.h"

// What the placement-based advertising service tells the game about its adverts.
class AdListener {
public:
    virtual ~AdListener();
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdFinish(const std::string& placementId, AdResult result) = 0;
};
