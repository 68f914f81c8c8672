/*
 * Drives the pause window by checking the game manager's state before every open or close. Init
 * prepares the switches, hooks the lobby button and stores the callbacks; OpenWindow and
 * CloseWindow run the base behaviour first and the callbacks after it. Neither sets the state
 * itself, so the base or a callback has to move it for the opposite call to pass its check.
 */
#include "game/stage_ui/GameWinOption.h"

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/foundation/AudioManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/BtnAudioSwitch.h"
#include "game/stage_ui/BtnColorBlind.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(GameWinOption, "GameWinOption");

void GameWinOption::Describe(engine::TypeBuilder<GameWinOption>& t) {
    t.Inherits<WinOption>();
}

void GameWinOption::Init(std::function<void()> openAct, std::function<void()> closeAct) {
    WinOption::Init();
    isLobbyPush = false;
    for (BtnAudioSwitch* sw : gameObject()->GetComponentsInChildren<BtnAudioSwitch>(true)) sw->Init();
    for (BtnColorBlind* sw : gameObject()->GetComponentsInChildren<BtnColorBlind>(true)) sw->Init();
    // Callbacks are appended on each Init, but the lobby listener is added once, guarded by
    // lobbyHooked_.
    if (auto* lobby = HudParts::Get<engine::Button>(gameObject(), "BtnLobby"); lobby && !lobbyHooked_) {
        lobbyHooked_ = true;
        // The listener tests this reference when clicked, so it does nothing once the window is
        // gone.
        engine::Ref<GameWinOption> self(this);
        lobby->onClick().AddListener([self] {
            if (self) self->PushBtnLobby();
        });
    }
    if (openAct) OpenAction.push_back(std::move(openAct));
    if (closeAct) CloseAction.push_back(std::move(closeAct));
}

void GameWinOption::OpenWindow() {
    const GameManager* gm = GameManager::Of(*gameObject());
    // Returning before the base call also keeps the callbacks from running on a refused open.
    if (!gm || gm->state() != GameManager::State::Game) return;
    WinOption::OpenWindow();
    for (auto& act : OpenAction) act();
}

void GameWinOption::CloseWindow() {
    const GameManager* gm = GameManager::Of(*gameObject());
    if (!gm || gm->state() != GameManager::State::Pause) return;
    WinOption::CloseWindow();
    for (auto& act : CloseAction) act();
}

void GameWinOption::PushBtnLobby() {
    // Later presses are ignored until Init clears the flag, so the scene change is requested once.
    if (isLobbyPush) return;
    isLobbyPush = true;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    GameManager::Instance()->ChangeSceneLobby();
}

void GameWinOption::Update() {
    if (engine::Platform::platform() == engine::PlatformKind::Android || !engine::Input::backKeyDown())
        return;
    if (isOpen())
        CloseWindow();
    else
        OpenWindow();
}
