/*
 * Moves every paw tween of both sides at once: forward to close, backward to open, each with its
 * own wind sound. The fades and Init go through ForEachTween, which fills the two lists when both
 * are empty, so a fade works without a prior Init. Instance() caches the curtain in a static
 * reference that Awake also sets.
 */
#include "game/foundation/FadeCatFoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Fade.h"

REGISTER_COMPONENT(FadeCatFoot, "FadeCatFoot")

using Tweener::TweenUIPosition;

engine::Ref<FadeCatFoot>& FadeCatFoot::_instance() {
    static engine::Ref<FadeCatFoot> ref;
    // Added once, on the first call; clearing the reference at a world reset makes the next
    // Instance() search or spawn again.
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { ref.Reset(); });
        return true;
    }();
    return ref;
}

FadeCatFoot* FadeCatFoot::Instance() {
    auto& current = _instance();
    if (current) return current.get();
    if (auto* found = engine::FindObjectOfType<FadeCatFoot>()) return (current = found).get();
    engine::GameObject* obj = Fade::SpawnTemplate("UI/Fade/FadeCatFoot");
    auto* made = obj->GetComponent<FadeCatFoot>();
    current = made ? made : obj->AddComponent<FadeCatFoot>();
    return current.get();
}

void FadeCatFoot::Awake() {
    _instance() = this;
}

void FadeCatFoot::Gather() {
    // Emptied first, so gathering again does not list a tween twice.
    _twLeft.clear();
    _twRight.clear();
    auto collect = [this](const char* side, std::vector<engine::Ref<TweenUIPosition>>& out) {
        if (engine::GameObject* g = gameObject()->Find(side))
            for (TweenUIPosition* t : g->GetComponentsInChildren<TweenUIPosition>(true)) out.emplace_back(t);
    };
    collect("left", _twLeft);
    collect("right", _twRight);
}

// Defined here rather than in the header because its callers are all in this file.
template <class F>
void FadeCatFoot::ForEachTween(F&& f) {
    // One filled side is enough to skip gathering; tweens added later are picked up by the next
    // Init. References that have gone null are passed over below.
    if (_twLeft.empty() && _twRight.empty()) Gather();
    for (auto* list : {&_twLeft, &_twRight})
        for (auto& t : *list)
            if (t) f(*t);
}

void FadeCatFoot::Init(bool isOpen) {
    // Gathers even when the lists are filled, to match the children as they are now.
    Gather();
    ForEachTween([isOpen](TweenUIPosition& t) {
        // Open is the start of each slide and closed its end, hence Stop against StopEnd.
        if (isOpen)
            t.Stop();
        else
            t.StopEnd();
    });
}

void FadeCatFoot::OpenFade() {
    ForEachTween([](TweenUIPosition& t) { t.PlayBack(); });
    AudioManager::Instance()->PlayOneShot("Wind", Channel::Sound);
}

void FadeCatFoot::CloseFade() {
    ForEachTween([](TweenUIPosition& t) { t.Play(); });
    AudioManager::Instance()->PlayOneShot("WindWindWind", Channel::Sound);
}
