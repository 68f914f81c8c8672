/*
 * Shows one picture in the bubble for a fixed time, driven by a routine that DoEmotion starts.
 * Init has to come first, as it gathers the tweens and sizes the table that requests are checked
 * against. The routine handle and the last picture's index carry over between requests.
 */
#include "game/stage/Emotion.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(Emotion, "Emotion")

void Emotion::Describe(engine::TypeBuilder<Emotion>&) {}

void Emotion::Init() {
    tweens.clear();
    for (Tweener::Tween* t : gameObject()->GetComponents<Tweener::Tween>()) tweens.emplace_back(t);
    emotionTweens.assign(gameObject()->childCount(), {});
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* picture = gameObject()->GetChild(i);
        for (Tweener::Tween* t : picture->GetComponentsInChildren<Tweener::Tween>(true))
            emotionTweens[i].emplace_back(t);
        picture->SetActive(false);
    }
}

void Emotion::DoEmotion(EmotionState emotion) {
    int index = static_cast<int>(emotion);
    if (index < 0 || static_cast<size_t>(index) >= emotionTweens.size()) {
        engine::Log::Error("Wrong Emotion");
        return;
    }
    // Without this stop, the older run's delayed steps would hit the new bubble: the same picture
    // asked for again after 1 second would vanish 0.9 seconds into its new showing.
    if (bubble_.started() && !bubble_.done()) StopRoutine(bubble_);
    bubble_ = StartRoutine(Bubble(index));
}

engine::Routine Emotion::Bubble(int emotion) {
    for (auto& t : tweens)
        if (t) t->Play();
    gameObject()->GetChild(static_cast<size_t>(emotion))->SetActive(true);
    // Stopping comes before playing, so a repeated picture ends up running, not stopped.
    if (static_cast<size_t>(beforeEmotion) < emotionTweens.size())
        for (auto& t : emotionTweens[static_cast<size_t>(beforeEmotion)])
            if (t) t->Stop();
    for (auto& t : emotionTweens[static_cast<size_t>(emotion)])
        if (t) t->Play();
    beforeEmotion = emotion;

    co_await engine::Wait::Seconds(1.4f);
    for (auto& t : tweens)
        if (t) t->PlayBack();
    co_await engine::Wait::Seconds(0.5f);
    gameObject()->GetChild(static_cast<size_t>(emotion))->SetActive(false);
}
