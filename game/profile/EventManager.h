#pragma once
#include "game/foundation/MonoSingleton.h"
#include "game/profile/DisplayEvent.h"

// Tells the panels that a displayed number changed. It lives in one scene, so each scene starts
// with no subscribers and the subscriptions end with the scene.
class EventManager : public MonoSingleton<EventManager> {
public:
    DisplayEvent<> DisplayUpPanel;          // currencies: the lobby's bell, cat jelly and catnip panels
    DisplayEvent<> DisplayStageBtn;         // nothing raises it
    DisplayEvent<> DisplayTargetAmount;     // a stage target was met
    DisplayEvent<> DisplayCatnipAmount;     // catnip picked up in a stage
    DisplayEvent<> DisplayHighScore;        // best score ever
    DisplayEvent<> DisplayTodayHighScore;   // best score today
    DisplayEvent<> DisplayStageHighScore;   // best score of the stage
    DisplayEvent<int> DisplayCurCatAmount;  // number of lobby cats
    DisplayEvent<> DisplayMaxCatAmount;     // lobby cat capacity
    DisplayEvent<float> DisplayGameTime;    // the stage's remaining seconds

    void UpdateUpPanel() { DisplayUpPanel.Invoke(); }
    void UpdateStageBtn() { DisplayStageBtn.Invoke(); }
    void UpdateTargetAmount() { DisplayTargetAmount.Invoke(); }
    void UpdateCatnipAmount() { DisplayCatnipAmount.Invoke(); }
    void UpdateHighScore() { DisplayHighScore.Invoke(); }
    void UpdateTodayHighScore() { DisplayTodayHighScore.Invoke(); }
    void UpdateStageHighScore() { DisplayStageHighScore.Invoke(); }
    void UpdateGametime(float time) { DisplayGameTime.Invoke(time); }
    void UpdateCurCatAmount(int count) { DisplayCurCatAmount.Invoke(count); }
    void UpdateMaxCatAmount() { DisplayMaxCatAmount.Invoke(); }
};
