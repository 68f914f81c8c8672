#pragma once
#include <functional>

// One advert of the ad-unit service: made for an identifier, loaded, shown once, then replaced by
// a fresh one. The game hooks the handlers it cares about; unset ones are not called.
class AdUnit {
public:
    struct Handlers {
        std::function<void()> onLoaded;
        std::function<void()> onFailedToLoad;
        std::function<void()> onOpening;
        std::function<void()> onClosed;
        std::function<void()> onFailedToShow;
        std::function<void()> onUserEarnedReward;  // rewarded adverts only
    };

    virtual ~AdUnit();
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Handlers handlers;
};
