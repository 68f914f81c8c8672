/*
 * Keeps one advertising service for the whole program: Get makes the simulated one when none is
 * installed, Replace swaps in another, and a world reset drops it.
 */
#include "game/ads/AdService.h"

#include "engine/core/World.h"
#include "game/ads/SimulatedAdService.h"

namespace {

std::unique_ptr<AdService>& Installed() {
    static std::unique_ptr<AdService> service;
    // A static initialiser runs once, so repeated calls don't register the reset hook again.
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { service.reset(); });
        return true;
    }();
    return service;
}

}  // namespace

AdService::~AdService() = default;

AdService& AdService::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<SimulatedAdService>();
    return *service;
}

AdService* AdService::Current() {
    return Installed().get();
}

void AdService::Replace(std::unique_ptr<AdService> service) {
    Installed() = std::move(service);
}
