/*
 * Plays a pretend advert. Open builds it from the template and stores the callback, Update adds up
 * real time, and both the end of the countdown and the skip button lead to Finish, which reports
 * the result and destroys the object.
 */
#include "game/ads/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SimulatedAdOverlay, "SimulatedAdOverlay")

void SimulatedAdOverlay::Describe(engine::TypeBuilder<SimulatedAdOverlay>& t) {
    t.Field("duration", &SimulatedAdOverlay::duration);
}

SimulatedAdOverlay* SimulatedAdOverlay::Open(std::function<void(AdResult)> onDone) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(kPrefabPath);
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(prefab);
    auto* overlay = obj ? obj->GetComponent<SimulatedAdOverlay>() : nullptr;
    // A template without the component is useless here, so the new object is destroyed and the
    // caller gets null, as with a missing template.
    if (!overlay) {
        engine::Log::Error("No SimulatedAdOverlay on the advert template");
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    engine::DontDestroyOnLoad(obj);
    overlay->onDone_ = std::move(onDone);
    return overlay;
}

float SimulatedAdOverlay::remaining() const {
    double left = duration - elapsed_;
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

void SimulatedAdOverlay::Awake() {
    engine::GameObject* obj = gameObject();
    // Both children are optional: without the countdown text the advert still runs out, and
    // without the button it just can't be skipped by tapping.
    if (engine::GameObject* text = obj->Find("Countdown")) countdown_ = text->GetComponent<engine::Text>();
    if (engine::GameObject* skip = obj->Find("BtnSkip"))
        if (auto* button = skip->GetComponent<engine::Button>())
            button->onClick().AddListener([this] { Skip(); });
    ShowCountdown();
}

void SimulatedAdOverlay::Update() {
    if (done_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A little slack so that whole frames summing to the duration end it on time.
    if (elapsed_ + 1e-6 >= duration) {
        Finish(AdResult::Finished);
        return;
    }
    ShowCountdown();
}

void SimulatedAdOverlay::ShowCountdown() {
    // Rounds up, so 2.5 seconds left shows 3. The small subtraction keeps a rounding error such as
    // 2.0000002 from showing 3 instead of 2.
    int seconds = static_cast<int>(std::ceil(remaining() - 1e-6f));
    // The text is set only when the whole second changes; shownSeconds_ starts at -1, so the first
    // value gets through.
    if (seconds == shownSeconds_ || !countdown_) return;
    shownSeconds_ = seconds;
    countdown_->SetText(std::to_string(seconds));
}

void SimulatedAdOverlay::Finish(AdResult result) {
    // A skip after the countdown has ended, or a second skip, must not report again.
    if (done_) return;
    done_ = true;
    engine::Destroy(gameObject());
    // Moved out first: the callback may open the next advert.
    auto onDone = std::move(onDone_);
    if (onDone) onDone(result);
}
