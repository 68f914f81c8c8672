/*
 * Runs a tutorial of two separate windows whose buttons become pressable only after a delay. Init
 * must come first: it finds the parts, fills in the texts, hides everything and hooks the buttons.
 * Window 1 has a single page and a close button. Window 2 starts with a next button; NextPage
 * swaps the first step for the second and brings in the close button. Closing either one tells the
 * game manager that the tutorial is off.
 */
#include "game/stage_ui/TurialWindow.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Channel.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(TurialWindow, "TurialWindow");

namespace {

// Text ids handed to GetNationLanguage: the first window's text, then the two steps of the second
// window.
constexpr int kTextWindow1 = 44;
constexpr int kTextStep1 = 45;
constexpr int kTextStep2 = 46;

Tweener::Tween* TweenOf(const engine::GameObject* obj) {
    return obj ? obj->GetComponent<Tweener::Tween>() : nullptr;
}

// A missing parent, object or text component is passed over silently, so Init can call this with a
// step that was not found.
void SetText(const engine::GameObject* parent, std::string_view name, int textId) {
    engine::GameObject* obj = HudParts::Find(parent, name);
    if (auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr)
        text->SetText(GameData::Instance()->GetNationLanguage(textId));
}

void Hide(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject()->SetActive(false);
}

// Shown but not yet pressable (its disabled tint), so the player sees where the way on will be.
void Wait(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    button->SetInteractable(false);
    button->gameObject()->SetActive(true);
}

// Ends what Wait began: the button becomes pressable, and its tween plays if it has one.
void Show(const engine::Ref<engine::Button>& button, const engine::Ref<Tweener::Tween>& tween) {
    if (button) {
        button->SetInteractable(true);
        button->gameObject()->SetActive(true);
    }
    if (tween) tween->Play();
}

void PlayButtonSound() {
    AudioManager::Instance()->Play("button", Channel::Sound);
}

}  // namespace

void TurialWindow::Describe(engine::TypeBuilder<TurialWindow>&) {}

void TurialWindow::Init() {
    window1_ = HudParts::Find(gameObject(), "window1");
    window2_ = HudParts::Find(gameObject(), "window2");
    if (!window1_ || !window2_) {
        engine::Log::Error("No window1 or window2 on the tutorial window");
        // Nothing is hooked in this case. OpenWindow tests each window pointer, so it still skips
        // a missing one.
        return;
    }
    win1 = TweenOf(window1_.get());
    win2 = TweenOf(window2_.get());
    win2Ani = window2_->GetComponent<engine::Animator>();
    window1_->SetActive(false);
    window2_->SetActive(false);

    doOne_ = HudParts::Find(window2_.get(), "DoOne");
    dontTwo_ = HudParts::Find(window2_.get(), "DontTwo");
    SetText(window1_.get(), "Text", kTextWindow1);
    SetText(doOne_.get(), "Msg1", kTextStep1);
    SetText(dontTwo_.get(), "Msg2", kTextStep2);
    doOneHelpTw = TweenOf(doOne_.get());
    dontTwoHelpTw = TweenOf(dontTwo_.get());
    // The second step stays hidden until NextPage shows it.
    if (dontTwo_) dontTwo_->SetActive(false);

    // window1_ was hidden above, so the search has to include inactive objects.
    btnClose1 = window1_->GetComponentInChildren<engine::Button>(true);
    engine::GameObject* close2 = HudParts::Find(window2_.get(), "BtnClose");
    engine::GameObject* next2 = HudParts::Find(window2_.get(), "BtnNext");
    btnClose2 = close2 ? close2->GetComponent<engine::Button>() : nullptr;
    btnNext2 = next2 ? next2->GetComponent<engine::Button>() : nullptr;
    if (!btnClose1 || !btnClose2 || !btnNext2) engine::Log::Error("No buttons on the tutorial window");
    btnCloseTw1 = btnClose1 ? TweenOf(btnClose1->gameObject()) : nullptr;
    btnClseeTw2 = TweenOf(close2);
    btnNextTw2 = TweenOf(next2);
    Hide(btnClose1);
    Hide(btnClose2);
    Hide(btnNext2);

    // A repeated Init binds the parts again but must not add a second set of listeners.
    if (hooked_) return;
    hooked_ = true;
    if (btnClose1) btnClose1->onClick().AddListener([this] { CloseWindow(1); });
    if (btnClose2) btnClose2->onClick().AddListener([this] { CloseWindow(2); });
    if (btnNext2) btnNext2->onClick().AddListener([this] { NextPage(); });
}

void TurialWindow::OpenWindow(int winNo) {
    // Other numbers are refused before the holder is activated, so they leave the interface
    // unchanged.
    if (winNo != 1 && winNo != 2) return;
    // The interface may keep the holder hidden until a window is needed.
    gameObject()->SetActive(true);
    if (winNo == 1 && window1_) {
        window1_->SetActive(true);
        if (win1) win1->Play();
        Wait(btnClose1);
        // The button is visible but disabled from the start; this call makes it pressable once
        // kButtonDelay has passed.
        Invoke([this] { ActiveBtnClose1(); }, kButtonDelay, "ActiveBtnClose1");
    } else if (winNo == 2 && window2_) {
        window2_->SetActive(true);
        if (win2) win2->Play();
        Wait(btnNext2);
        Invoke([this] { ActiveBtnNext2(); }, kButtonDelay, "ActiveBtnNext2");
    }
}

void TurialWindow::NextPage() {
    // The next button stays visible while it shrinks, so further presses have to be ignored.
    if (isPushBtnNext) return;
    isPushBtnNext = true;
    PlayButtonSound();
    if (win2Ani) win2Ani->SetTrigger("step");
    if (btnNextTw2) {
        // The callback holds its own reference to the button and does not need the window itself.
        engine::Ref<engine::Button> next = btnNext2;
        // Gone once it has shrunk away, so nothing is left to press.
        btnNextTw2->PlayBack([next] { Hide(next); });
    } else {
        Hide(btnNext2);
    }
    // Two timers now run for the close button: this one makes it pressable, and the one below
    // shows it disabled when the next button's tween ends.
    Invoke([this] { ActiveBtnClose2(); }, kButtonDelay, "ActiveBtnClose2");
    if (btnNextTw2) {
        // Where the next button was, once it has shrunk away.
        Invoke(
            [this] {
                // Either timer may finish first. With a delay of 1 and a tween of 0.3, the button
                // appears disabled at 0.3 and becomes pressable at 1. With a tween of 1.5 it is
                // already active by then, and without this check Wait would disable it again.
                if (btnClose2 && !btnClose2->gameObject()->activeSelf()) Wait(btnClose2);
            },
            btnNextTw2->_duration, "WaitBtnClose2");
    } else {
        Wait(btnClose2);
    }
    if (doOneHelpTw) doOneHelpTw->PlayBack();
    if (dontTwo_) dontTwo_->SetActive(true);
    if (dontTwoHelpTw) dontTwoHelpTw->Play();
}

void TurialWindow::CloseWindow(int winNo) {
    // Both windows share this flag, so a second press on a close button neither repeats the sound
    // nor calls OffTutorial again.
    if (isPushBtnClose) return;
    isPushBtnClose = true;
    PlayButtonSound();
    if (winNo == 1 && window1_) window1_->SetActive(false);
    if (winNo == 2 && window2_) window2_->SetActive(false);
    // Without a game manager for this object the window is simply hidden.
    if (auto* gm = GameManager::Of(*gameObject())) gm->OffTutorial();
}

void TurialWindow::ActiveBtnClose1() {
    Show(btnClose1, btnCloseTw1);
}

void TurialWindow::ActiveBtnClose2() {
    Show(btnClose2, btnClseeTw2);
}

// Plays forwards the same tween that NextPage later plays back to make the button shrink away.
void TurialWindow::ActiveBtnNext2() {
    Show(btnNext2, btnNextTw2);
}
