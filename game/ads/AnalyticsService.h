#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The platform's analytics: custom events, each a name and named integer values in the order
// given. Nothing comes back.
class AnalyticsService {
public:
    using Values = std::vector<std::pair<std::string, int>>;

    virtual ~AnalyticsService();
    virtual void CustomEvent(const std::string& name, const Values& values) = 0;

    // The installed service, the JSON-lines file of the desktop build unless another was installed.
    static AnalyticsService& Get();
    template <class T>
    static T* Install(std::unique_ptr<T> service) {
        T* raw = service.get();
        Replace(std::move(service));
        return raw;
    }

private:
    static void Replace(std::unique_ptr<AnalyticsService> service);
};
