/*
 * Drives the road and car tweens in step and plays the same drive sound for opening and closing.
 * Instance() finds or makes the curtain and caches it in a static reference that Awake also sets.
 * Tweens are looked up by child name, in Init or at the first fade that lacks one, and a missing
 * tween is skipped.
 */
#include "game/foundation/FadeCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Fade.h"

REGISTER_COMPONENT(FadeCar, "FadeCar")

using Tweener::TweenUIPosition;

engine::Ref<FadeCar>& FadeCar::_instance() {
    static engine::Ref<FadeCar> ref;
    // The static outlives the world, so a reset must clear it; the initialiser of hooked runs
    // once, which keeps the hook from being added on every call.
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { ref.Reset(); });
        return true;
    }();
    return ref;
}

FadeCar* FadeCar::Instance() {
    auto& current = _instance();
    if (current) return current.get();
    if (auto* found = engine::FindObjectOfType<FadeCar>()) return (current = found).get();
    engine::GameObject* obj = Fade::SpawnTemplate("UI/Fade/FadeCar");
    auto* made = obj->GetComponent<FadeCar>();
    current = made ? made : obj->AddComponent<FadeCar>();
    return current.get();
}

void FadeCar::Awake() {
    _instance() = this;
}

void FadeCar::Bind() {
    engine::GameObject* road = gameObject()->Find("Road");
    engine::GameObject* car = road ? road->Find("Car") : nullptr;
    _twRoad = road ? road->GetComponent<TweenUIPosition>() : nullptr;
    _twCar = car ? car->GetComponent<TweenUIPosition>() : nullptr;
}

void FadeCar::Init(bool isOpen) {
    Bind();
    for (TweenUIPosition* t : {_twRoad.get(), _twCar.get()}) {
        if (!t) continue;
        if (isOpen)
            t->Stop();
        else
            t->StopEnd();
    }
}

void FadeCar::OpenFade() {
    if (!_twRoad || !_twCar) Bind();
    if (_twRoad) _twRoad->PlayBack();
    if (_twCar) {
        // PlayBack runs from _toPosition to _fromPosition, so the car goes from y 0 down to -1300.
        // These ends replace the authored ones and stay set for a later CloseFade.
        _twCar->_fromPosition = {0, -1300, 0};
        _twCar->_toPosition = {0, 0, 0};
        _twCar->PlayBack();
    }
    AudioManager::Instance()->PlayOneShot("CatDrive", Channel::Sound);
}

void FadeCar::CloseFade() {
    if (!_twRoad || !_twCar) Bind();
    if (_twRoad) _twRoad->Play();
    if (_twCar) _twCar->Play();
    AudioManager::Instance()->PlayOneShot("CatDrive", Channel::Sound);
}
