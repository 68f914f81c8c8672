#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine
namespace Tweener {
class Tween;
}

// The two help windows the tutorial boxes open: window 1 a single page with a close button,
// window 2 two steps with a next and a close button. Buttons show only some time after their page
// opens, so a player reads before closing. One press of each kind per stage run.
class TurialWindow : public engine::Behaviour {
public:
    static constexpr float kButtonDelay = 2.0f;

    engine::Ref<Tweener::Tween> win1, win2;  // entrance tweens of "window1" and "window2"
    engine::Ref<engine::Animator> win2Ani;   // trigger "step"
    engine::Ref<engine::Button> btnClose1, btnClose2, btnNext2;
    engine::Ref<Tweener::Tween> btnCloseTw1, btnClseeTw2, btnNextTw2;
    engine::Ref<Tweener::Tween> doOneHelpTw, dontTwoHelpTw;
    bool isPushBtnClose = false;
    bool isPushBtnNext = false;

    void Init();
    void OpenWindow(int winNo);
    void CloseWindow(int winNo);
    void NextPage();
    void ActiveBtnClose1();
    void ActiveBtnClose2();
    void ActiveBtnNext2();

    static void Describe(engine::TypeBuilder<TurialWindow>& t);

private:
    engine::Ref<engine::GameObject> window1_, window2_, doOne_, dontTwo_;
    bool hooked_ = false;
};
