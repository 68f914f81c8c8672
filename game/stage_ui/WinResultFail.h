#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/stage_ui/MiniWindowType.h"

namespace engine {
class Button;
}
class MiniWindow;

// The failure window: a stack of one-line messages about the run, the way back to the lobby and
// a restart. WinResult decides the messages; this window shows them and runs their buttons.
class WinResultFail : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnLobby;
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    std::vector<MiniWindowType> list;
    bool isSeenAD = false;  // an advert offered here has paid out
    bool isRestartPush = false;
    bool isLobbyPush = false;
    int archiveCatID = 0;

    // What the latest build of the stack showed, kind and text, in order.
    std::vector<std::pair<MiniWindowType, std::string>> shown;

    void Init();
    void OpenWindows(std::vector<MiniWindowType> windows, int archiveCat);
    engine::Routine OpenWin(std::vector<MiniWindowType> windows);
    // After an advert paid out: the offers go, the catnip line is brought up to date.
    void ReopenWin();

    void PushBtnRestart();
    void PushBtnLobby();

    MiniWindow* MsgWindow(std::string msg, float yValue);
    MiniWindow* BtnWindow(std::string msg, float yValue, std::function<void()> action);
    MiniWindow* BtnIconWindow(std::string msg, float yValue, std::function<void()> action);
    MiniWindow* TweenMsgWindow(std::string msg, float yValue);
    MiniWindow* IconMsgWindow(std::string msg, float yValue);

    std::string GetNewrecordMSG() const;
    std::string GetTodayBestScoreMSG() const;
    std::string GetSlidePlzMSG() const;
    std::string GetPushBtnPlzMSG() const;
    std::string StageHighScoreMSG() const;
    std::string TutorialGameOverMSG() const;

    // The kind's name as the run report writes it.
    static const char* TypeName(MiniWindowType type);

private:
    // The window of one message at height y, with its text and, for buttons, its action.
    void MakeWindow(MiniWindowType type, float y);
    MiniWindow* ShowWindow(MiniWindowKind kind, std::string msg, float yValue, std::function<void()> action);
    std::string MessageOf(MiniWindowType type) const;
    void PushAD(int catnip);
    void ClearWindows();
    void Report() const;

    engine::RoutineHandle opening_;
};
