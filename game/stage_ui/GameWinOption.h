#pragma once
#include <functional>
#include <vector>

#include "game/stage_ui/WinOption.h"

// The stage's pause window. It follows the stage's states: it opens only during play and closes
// only from the pause, so a press at any other moment does nothing. On the desktop the back key
// (Escape) opens and closes it; Android keeps the back key for the stage's own handling. Besides
// the resume button it holds the music and sound switches and the button "BtnLobby", which leaves
// the stage for the lobby once.
class GameWinOption : public WinOption {
public:
    std::vector<std::function<void()>> OpenAction;
    std::vector<std::function<void()>> CloseAction;
    bool isLobbyPush = false;

    using WinOption::Init;
    void Init(std::function<void()> openAct, std::function<void()> closeAct);
    void OpenWindow() override;
    void CloseWindow() override;
    void PushBtnLobby();

    static void Describe(engine::TypeBuilder<GameWinOption>& t);

protected:
    void Update() override;

private:
    bool lobbyHooked_ = false;
};
