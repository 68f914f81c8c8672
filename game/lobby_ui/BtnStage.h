#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The lobby's stage button. Before the first UI level it starts the endless mode at once (once);
// from then on it runs its action (opening the stage window) and shows the next stage's number.
// It slides off the screen while the menu is open.
class BtnStage : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::Text> text;
    // From on the screen to off it.
    engine::Ref<Tweener::TweenUIPosition> twPos;
    bool isShow = true;
    std::function<void()> act;
    bool isPush = false;

    void Init(std::function<void()> change);
    void IntoCanvas(bool isIn);
    void SetNew(bool isNew);
    void SetUILevel(int uiLevel);
    void OpenUILevel(int level, bool isNew);
    void PushBtn();
    void ShowStageNum();

    // The next stage's number as the stage button and window show it: "Final" for the last story
    // stage, "No More" past it.
    static std::string StageLabel(int next, int maxStage);

    static void Describe(engine::TypeBuilder<BtnStage>& t);
};
