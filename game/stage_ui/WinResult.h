#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class WinResultFail;
class WinResultSuccess;

// The two result windows of a stage run: failure and success. Opening the failure window is also
// where the run's score and best scores reach the profile.
class WinResult : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;  // the dimmed backdrop behind whichever window is open
    engine::Ref<WinResultFail> winResultFail;
    engine::Ref<WinResultSuccess> winResultSuccess;

    // Titles and button captions that have no entry in the text table: authored in both
    // languages, index by index, and set at Init.
    std::vector<engine::Ref<engine::Text>> labels;
    std::vector<std::string> labelsKorean;
    std::vector<std::string> labelsEnglish;

    void Init();
    // Decides the failure window's messages, records the score and opens the window.
    void OpenWinFail();
    void OpenWinSuccess(int rewardID);
    void OpenWinClear(int no);
    void CloseWinFail();
    void CloseWinSuccess();
    // The scene change a button asked for was refused: its buttons take presses again.
    void Rearm();

    // The best of today's latest runs when there have been at least four, for the "lately"
    // message.
    static bool CheckPlayCount(int& playScore);

    static void Describe(engine::TypeBuilder<WinResult>& t);

protected:
    // Space presses the open window's main button; Enter does too while nothing else has focus.
    void Update() override;

private:
    // Next or retry, whichever the open window offers; null with no window open.
    engine::GameObject* MainButton() const;
    void SetLabels();
    void Show();
    void ShowRecords();
};
