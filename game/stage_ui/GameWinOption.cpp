#include "game/stage_ui/GameWinOption.h"

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "game/stage/GameManager.h"

REGISTER_COMPONENT(GameWinOption, "GameWinOption");

void GameWinOption::Describe(engine::TypeBuilder<GameWinOption>& t) {
    t.Inherits<WinOption>();
}

void GameWinOption::Init(std::function<void()> openAct, std::function<void()> closeAct) {
    WinOption::Init();
    if (openAct) OpenAction.push_back(std::move(openAct));
    if (closeAct) CloseAction.push_back(std::move(closeAct));
}

void GameWinOption::OpenWindow() {
    const GameManager* gm = GameManager::Of(*gameObject());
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

void GameWinOption::Update() {
    if (engine::Platform::platform() == engine::PlatformKind::Android || !engine::Input::backKeyDown())
        return;
    if (isOpen())
        CloseWindow();
    else
        OpenWindow();
}
