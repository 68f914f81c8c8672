#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdUnit.h"

// The second advertising service, behind AdNetworkManager: advert objects made per ad unit
// identifier, each loaded and shown on its own. Shared pointers, because an advert's own closing
// handler may replace it.
class AdUnitService {
public:
    virtual ~AdUnitService();

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<AdUnit> CreateRewarded(const std::string& unitId) = 0;
    virtual std::shared_ptr<AdUnit> CreateInterstitial(const std::string& unitId) = 0;

    // The installed service, the simulated one unless another was installed.
    static AdUnitService& Get();
    template <class T>
    static T* Install(std::unique_ptr<T> service) {
        T* raw = service.get();
        Replace(std::move(service));
        return raw;
    }

private:
    static void Replace(std::unique_ptr<AdUnitService> service);
};
