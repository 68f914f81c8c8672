#pragma once
#include <functional>
#include <vector>

#include "game/stage_ui/WinOption.h"

// The stage's pause window. It follows the stage's states: it opens only during play and closes
// only from the pause, so a press at any other moment does nothing. On the desktop the back key
// (Escape) opens and closes it; Android keeps the back key for the stage's own handling.
class GameWinOption : public WinOption {
public:
    std::vector<std::function<void()>> OpenAction;
    std::vector<std::function<void()>> CloseAction;

    using WinOption::Init;
    void Init(std::function<void()> openAct, std::function<void()> closeAct);
    void OpenWindow() override;
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<GameWinOption>& t);

protected:
    void Update() override;
};
