/*
 * Holds the single ad-unit service, created as the simulated one on the first Get, exchanged by
 * Replace and dropped on a world reset.
 */
#include "game/ads/AdUnitService.h"

#include "engine/core/World.h"
#include "game/ads/SimulatedAdUnitService.h"

namespace {

std::unique_ptr<AdUnitService>& Installed() {
    static std::unique_ptr<AdUnitService> service;
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { service.reset(); });
        return true;
    }();
    return service;
}

}  // namespace

AdUnitService::~AdUnitService() = default;

AdUnitService& AdUnitService::Get() {
    auto& service = Installed();
    // Also true after a reset, so a reference taken earlier must not be kept across one.
    if (!service) service = std::make_unique<SimulatedAdUnitService>();
    return *service;
}

void AdUnitService::Replace(std::unique_ptr<AdUnitService> service) {
    Installed() = std::move(service);
}
