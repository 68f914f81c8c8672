/*
 * Runs the logo scene: Start fades in, sets up the managers and schedules the jingle, and Update
 * fades out to the title each time its stopwatch runs full. If the set-up fails, halted_ keeps the
 * scene where it is.
 */
#include "game/boot/LogoManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/boot/StartUp.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Fade.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/SceneChanger.h"

REGISTER_COMPONENT(LogoManager, "LogoManager")

namespace {

constexpr float kTitleAfter = 3;   // seconds on the logo before each fade to the title
constexpr float kJingleAt = 1.8f;  // seconds after the start

}  // namespace

void LogoManager::Describe(engine::TypeBuilder<LogoManager>& t) {
    t.Field("isTest", &LogoManager::isTest);
}

void LogoManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    Fade::Instance()->OffFade(nullptr);
    btn = GetComponentInChildren<engine::Button>(true);
    // On failure the audio manager has not been initialised, so the return also skips the jingle.
    if (!StartUp::InitManagers()) {
        halted_ = true;
        return;
    }
    Invoke([this] { Playsound(); }, kJingleAt, "Playsound");
}

void LogoManager::Update() {
    if (halted_) return;
    if (GameTime::TimeCount(curTime, kTitleAfter)) {
        // The fade ends later, perhaps after this component is gone; the Ref then tests false and
        // nothing happens.
        engine::Ref<LogoManager> self(this);
        Fade::Instance()->OnFade([self] {
            if (self) self->PushBtn();
        });
    }
}

void LogoManager::PushBtn() {
    SceneChanger::ChangeScene("Title");
}

void LogoManager::Playsound() {
    AudioManager::Instance()->PlayOneShot("tom", Channel::Sound);
}
