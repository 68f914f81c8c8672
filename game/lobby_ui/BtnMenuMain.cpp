/*
 * Runs the lobby's folding menu: wires the buttons under "Btns", unlocks them by UI level and
 * plays their tweens. Init has to come first, because it fills ibuttons, where OpenUILevel looks
 * up a button by its class. Unlock then adds the button and its tweens to the lists that Folding
 * and Unfolding go through, so a button still locked takes no part in either. _isFold and _isOut
 * hold the two states, folded and moved out, and turn repeated calls into no-ops.
 */
#include "game/lobby_ui/BtnMenuMain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnEnterNewShop.h"
#include "game/lobby_ui/BtnWinCatStat.h"
#include "game/lobby_ui/BtnWinCut.h"
#include "game/lobby_ui/BtnWinFntInven.h"
#include "game/lobby_ui/BtnWinFntShop.h"
#include "game/lobby_ui/BtnWinItemInven.h"
#include "game/lobby_ui/BtnWinItemShop.h"
#include "game/lobby_ui/BtnWinOption.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(BtnMenuMain, "BtnMenuMain")

void BtnMenuMain::Describe(engine::TypeBuilder<BtnMenuMain>&) {}

// Takes the centre of the folding button to screen space and from there to world space. Without a
// button or a screen point the result is a default vector; without a main camera it is the screen
// point, so the caller then gets other units.
engine::Vector2 BtnMenuMain::btnPos() const {
    if (!btn) return {};
    auto* rect = dynamic_cast<engine::RectTransform*>(btn->transform());
    engine::Vector2 screen;
    if (!rect || !rect->LocalToScreenPoint(rect->rect().center(), screen)) return {};
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void BtnMenuMain::Init(std::function<void()> unfold, std::function<void()> fntInven,
                       std::function<void()> itemInven, std::function<void()> catStatus,
                       std::function<void()> switchMode, std::function<void()> openCut,
                       std::function<void()> openOption) {
    engine::GameObject* btns = gameObject()->Find("Btns");
    twPosSelf = btns ? btns->GetComponent<Tweener::TweenUIPosition>() : nullptr;
    engine::GameObject* folding = btns ? btns->Find("BtnFolding") : nullptr;
    twUIRotation = folding ? folding->GetComponent<Tweener::TweenUIRotation>() : nullptr;
    btn = folding ? folding->GetComponent<engine::Button>() : nullptr;
    engine::GameObject* mark = folding ? folding->Find("NewMark") : nullptr;
    newMark = mark ? mark->GetComponent<engine::Image>() : nullptr;
    SetNewMarkFoldingBtn(false);
    engine::GameObject* off = gameObject()->Find("BtnUIOFF");
    btnUIOff = off ? off->GetComponent<engine::Button>() : nullptr;
    twScale = off ? off->GetComponent<Tweener::TweenUIScale>() : nullptr;

    engine::Ref<BtnMenuMain> self(this);
    if (btn)
        btn->onClick().AddListener([self, unfold] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            // Runs before the fold state flips, so the callback still finds the menu as it was
            // before the press.
            if (unfold) unfold();
            self->FoldingAndUnfolding();
            self->SetNewMarkFoldingBtn(false);
        });
    if (btnUIOff)
        btnUIOff->onClick().AddListener([self, switchMode] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            if (switchMode) switchMode();
            // Returns at once unless UImodeOn came before, so a press outside that mode only runs
            // switchMode.
            self->UImodeOff();
        });

    // Init can refill this list, but the listeners above are added without clearing earlier ones.
    ibuttons.clear();
    if (btns)
        for (iMainButton* b : btns->GetComponentsInChildren<iMainButton>(true)) {
            ibuttons.emplace_back(b);
            // The class of a button decides its action. The two shop windows and BtnEnterNewShop
            // fall through to a null action; for the latter this is the first Init, so the one
            // that later brings its action takes the short path.
            if (dynamic_cast<BtnWinFntInven*>(b))
                b->Init(fntInven);
            else if (dynamic_cast<BtnWinCatStat*>(b))
                b->Init(catStatus);
            else if (dynamic_cast<BtnWinItemInven*>(b))
                b->Init(itemInven);
            else if (dynamic_cast<BtnWinCut*>(b))
                b->Init(openCut);
            else if (dynamic_cast<BtnWinOption*>(b))
                b->Init(openOption);
            else
                b->Init(nullptr);
            b->SetNew(false);
        }
}

// Gives null when the menu has no such button, which Unlock accepts.
template <class T>
iMainButton* BtnMenuMain::FirstOf() const {
    for (const auto& b : ibuttons)
        if (b && dynamic_cast<T*>(b.get())) return b.get();
    return nullptr;
}

void BtnMenuMain::SetUILevel(int uiLevel) {
    if (uiLevel < 2) {
        OpenUILevel(uiLevel, false);
        return;
    }
    // Level 7's unlock is new only at the moment of its level-up; after that it stays unlocked.
    for (int level = std::min(uiLevel, 7); level >= 2; --level) OpenUILevel(level, false);
}

// Appends without looking for duplicates, so a button should be unlocked once; a second time would
// put it and its tweens in the lists twice.
void BtnMenuMain::Unlock(iMainButton* button, bool isNew) {
    if (!button) return;
    AddTweens(button, isNew);
    mainButtons.emplace_back(button);
    // A button unlocked while the menu is folded can't be pressed until Unfolding switches it on.
    if (button->button) button->button->SetInteractable(!_isFold);
}

void BtnMenuMain::OpenUILevel(int level, bool isNew) {
    switch (level) {
        case 0:
        case 1:
            if (twPosSelf) twPosSelf->StopEnd();
            break;
        case 2:
            if (twPosSelf) twPosSelf->Stop();
            // The cat window and the option window both open from here on; the option button
            // has its own place at the end of the fan.
            Unlock(FirstOf<BtnWinCatStat>(), isNew);
            Unlock(FirstOf<BtnWinOption>(), isNew);
            break;
        case 3:
            // Only a fresh level-up hands out furniture 1. It is entered in the profile before the
            // lobby is told to show it, and the replay in SetUILevel skips all of this.
            if (isNew) {
                UserInfoManager* profile = UserInfoManager::Instance();
                profile->AddNewFurnitureList(1);
                profile->AddRegisterFntID(1);
                if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->ShowFurniture(1);
            }
            Unlock(FirstOf<BtnWinFntInven>(), isNew);
            // Furniture is bought where it is kept: the shop opens with the inventory.
            Unlock(FirstOf<BtnWinFntShop>(), isNew);
            break;
        case 4:
            Unlock(FirstOf<BtnWinItemInven>(), isNew);
            // Items are bought where they are kept: the shop opens with the inventory.
            Unlock(FirstOf<BtnWinItemShop>(), isNew);
            break;
        case 5:
            Unlock(FirstOf<BtnEnterNewShop>(), isNew);
            break;
        case 7:
            Unlock(FirstOf<BtnWinCut>(), isNew);
            break;
        default:
            break;
    }
    // The folding button carries the mark too, since the new button may be folded away. Level 6
    // also lights it, though it has no case above.
    if (level >= 2 && level <= 7 && isNew) SetNewMarkFoldingBtn(true);
}

void BtnMenuMain::AddTweens(iButton* button, bool isNew) {
    if (!button) return;
    // Only ever switches the mark on, so unlocking with isNew false leaves an existing mark alone.
    if (isNew) button->SetNew(true);
    // Either tween may be absent; such a button still gets its interactable flag switched by
    // folding.
    if (auto* pos = button->GetComponent<Tweener::TweenUIPosition>()) twPos.emplace_back(pos);
    if (auto* scl = button->GetComponent<Tweener::TweenUIScale>()) twScl.emplace_back(scl);
}

void BtnMenuMain::SetNewMarkFoldingBtn(bool isOn) {
    if (newMark) newMark->gameObject()->SetActive(isOn);
}

void BtnMenuMain::NewFntBtn() {
    // The folding button is marked below even when no furniture shop button is found.
    for (const auto& b : ibuttons)
        if (b && dynamic_cast<BtnWinFntShop*>(b.get())) {
            b->SetNew(true);
            break;
        }
    SetNewMarkFoldingBtn(true);
}

void BtnMenuMain::NewCatBtn() {
    if (iMainButton* b = FirstOf<BtnWinCatStat>()) b->SetNew(true);
    SetNewMarkFoldingBtn(true);
}

// Plays the same tween as UImodeOn but leaves _isOut and the fold state alone, so pair it with
// GetOutBtn and not with UImodeOff.
void BtnMenuMain::GetInBtn() {
    if (twPosSelf) twPosSelf->Play();
}

void BtnMenuMain::GetOutBtn() {
    if (twPosSelf) twPosSelf->PlayBack();
}

void BtnMenuMain::UImodeOn() {
    if (_isOut) return;
    if (twPosSelf) twPosSelf->Play();
    // Does nothing if the player had already folded the menu. That is not remembered, so UImodeOff
    // brings the menu back unfolded.
    Folding();
    if (twScale) twScale->Play();
    _isOut = true;
}

void BtnMenuMain::UImodeOff() {
    if (!_isOut) return;
    if (twPosSelf) twPosSelf->PlayBack();
    Unfolding();
    if (twScale) twScale->PlayBack();
    _isOut = false;
}

void BtnMenuMain::FoldingAndUnfolding() {
    if (_isFold)
        Unfolding();
    else
        Folding();
}

// The tweens run backwards to fold and forwards to unfold, so their end position is the open menu.
void BtnMenuMain::Folding() {
    if (_isFold) return;
    if (twUIRotation) twUIRotation->PlayBack();
    for (auto& t : twPos)
        if (t) t->PlayBack();
    for (auto& t : twScl)
        if (t) t->PlayBack();
    // Folded buttons must not take presses. Only unlocked ones are listed, so Unfolding can't
    // switch on a locked one by mistake.
    for (auto& b : mainButtons)
        if (b && b->button) b->button->SetInteractable(false);
    _isFold = true;
}

void BtnMenuMain::Unfolding() {
    if (!_isFold) return;
    if (twUIRotation) twUIRotation->Play();
    for (auto& t : twPos)
        if (t) t->Play();
    for (auto& t : twScl)
        if (t) t->Play();
    for (auto& b : mainButtons)
        if (b && b->button) b->button->SetInteractable(true);
    _isFold = false;
}
