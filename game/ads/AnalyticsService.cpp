/*
 * Owns the one analytics service: Get falls back to the JSON-lines writer when none is installed,
 * and Replace destroys the previous one.
 */
#include "game/ads/AnalyticsService.h"

#include "engine/core/World.h"
#include "game/ads/JsonLinesAnalytics.h"

namespace {

std::unique_ptr<AnalyticsService>& Installed() {
    static std::unique_ptr<AnalyticsService> service;
    [[maybe_unused]] static const bool hooked = [] {
        // The reset empties the pointer but leaves the hook in place, so a service made later is
        // dropped too.
        engine::World::AddResetHook([] { service.reset(); });
        return true;
    }();
    return service;
}

}  // namespace

AnalyticsService::~AnalyticsService() = default;

AnalyticsService& AnalyticsService::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<JsonLinesAnalytics>();
    return *service;
}

void AnalyticsService::Replace(std::unique_ptr<AnalyticsService> service) {
    Installed() = std::move(service);
}
