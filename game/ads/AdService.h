#pragma once
#include <memory>
#include <string>

class AdListener;

// The advertising service behind ADManager: adverts named by placement, shown when ready, their
// end reported to the listeners. The platform installs its own; the desktop build simulates one.
class AdService {
public:
    virtual ~AdService();

    virtual void Initialize(const std::string& gameId) = 0;
    virtual void AddListener(AdListener* listener) = 0;
    virtual void RemoveListener(AdListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;

    // The installed service, the simulated one unless another was installed.
    static AdService& Get();
    // The installed service or null, without installing the default.
    static AdService* Current();
    // Takes the service; the pointer stays valid until the next Install or World::Reset.
    template <class T>
    static T* Install(std::unique_ptr<T> service) {
        T* raw = service.get();
        Replace(std::move(service));
        return raw;
    }

private:
    static void Replace(std::unique_ptr<AdService> service);
};
