#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ads/AdResult.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The desktop stand-in for a video advert: a full-screen panel over everything that counts down
// its authored duration in real time (adverts play on while the game is paused) and can be
// skipped. It reports how it ended once, then removes itself.
class SimulatedAdOverlay : public engine::Behaviour {
public:
    static constexpr const char* kPrefabPath = "UI/Ads/SimulatedAd";

    // A new overlay from the template, kept across scene changes, or null when the template
    // cannot be loaded.
    static SimulatedAdOverlay* Open(std::function<void(AdResult)> onDone);

    float duration = 3;  // seconds

    float remaining() const;
    // Ends the advert now, as the skip button does.
    void Skip() { Finish(AdResult::Skipped); }
    // Forgets whom to tell, for a service that goes away first.
    void Detach() { onDone_ = nullptr; }

    static void Describe(engine::TypeBuilder<SimulatedAdOverlay>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Finish(AdResult result);
    void ShowCountdown();

    std::function<void(AdResult)> onDone_;
    double elapsed_ = 0;
    bool done_ = false;
    int shownSeconds_ = -1;
    engine::Ref<engine::Text> countdown_;
};
