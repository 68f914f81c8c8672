/*
 * Runs the button of one cat in the cat window, with its icon, heart gauge, check mark and new
 * mark. Init binds the child widgets and leaves the state Unknown; until SetActivateBtn or
 * SetNewBtn makes it Active, a press cannot change the line. An active button puts its cat in or
 * takes it out through the two callbacks given to Init, while the info button goes to the lobby.
 */
#include "game/lobby_ui/BtnCat.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/WinCat.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnCat, "BtnCat")

void BtnCat::Describe(engine::TypeBuilder<BtnCat>&) {}

namespace {
void Show(engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

// Call it once per button: each call adds another pair of click listeners, and two of them would
// toggle the cat in and straight out again.
void BtnCat::Init(const CatInfo& info, std::function<void(int)> addList,
                  std::function<void(int)> removeList) {
    _ID = info.id;
    heartAmount = info.heartAmount;
    addListFunc = std::move(addList);
    removeLsitFunc = std::move(removeList);
    reverseMaxCatHeart = 1.0f / static_cast<float>(StaticData::MaxCatHeart);
    engine::GameObject* self = gameObject();
    btn = GetComponent<engine::Button>();
    inBtn = HudParts::Get<engine::Button>(self, "InfoBtn");
    gageCover = HudParts::Get<engine::Image>(self, "GageCover");
    gage = HudParts::Get<engine::Image>(self, "Gage");
    gageDiff = HudParts::Get<engine::Image>(self, "GageDiff");
    catIcon = HudParts::Get<engine::Image>(self, "CatIcon");
    catDisable = HudParts::Get<engine::Image>(self, "CatIconDisable");
    catCover = HudParts::Get<engine::Image>(self, "CatIconCover");
    checkMark = HudParts::Find(self, "CheckMark");
    lineNo = checkMark ? HudParts::Get<engine::Text>(checkMark.get(), "No") : nullptr;
    newMark = HudParts::Find(self, "NewMark");

    // The listeners hold a reference they can test instead of a bare this, so a click that comes
    // after the component is destroyed does nothing.
    engine::Ref<BtnCat> me(this);
    if (btn)
        btn->onClick().AddListener([me] {
            if (me) me->PushBtn();
        });
    if (inBtn)
        inBtn->onClick().AddListener([me] {
            if (me) me->OpenInfo();
        });
    if (checkMark) checkMark->SetActive(false);
    if (newMark) newMark->SetActive(false);
    // Both gauges start at the same share of the maximum; were that 100, 40 hearts would fill them
    // to 0.4.
    const float fill = static_cast<float>(heartAmount) * reverseMaxCatHeart;
    if (gage) gage->SetFillAmount(fill);
    if (gageDiff) gageDiff->SetFillAmount(fill);
    _catBtnState = CatBtnState::Unknown;
    if (catIcon)
        if (engine::SpriteAtlas* atlas = GameData::Instance()->iconCat) {
            const std::string name = "CAT" + std::to_string(_ID);
            if (engine::Sprite* sprite = atlas->GetSprite(name))
                catIcon->SetSprite(sprite);
            else
                engine::Log::Error("Can't Find " + name);
        }
}

// Leaves CatIconDisable as it is, which is what tells this look from the active one.
// SetActivateBtn builds on this and must set its state afterwards, as this call overwrites it.
void BtnCat::SetDeactivateBtn() {
    Show(gageCover.get(), false);
    Show(catCover.get(), false);
    _catBtnState = CatBtnState::Deactive;
}

void BtnCat::SetActivateBtn() {
    SetDeactivateBtn();
    Show(catDisable.get(), false);
    _catBtnState = CatBtnState::Active;
}

// A new cat joins the line at once, without a press: AddList sets the check mark and runs the add
// callback.
void BtnCat::SetNewBtn() {
    SetActivateBtn();
    if (newMark) newMark->SetActive(true);
    AddList(true);
}

// The flag and the check mark change before the callback runs, so code called from it already sees
// the new state.
void BtnCat::AddList(bool isAdd) {
    SetCheckMark(isAdd);
    const auto& act = isAdd ? addListFunc : removeLsitFunc;
    if (act) act(_ID);
}

void BtnCat::AddHeartRate(int heartRate) {
    heartAmount += heartRate;
    // The back gauge keeps the old value, so the gain shows as the difference.
    if (gage) gage->SetFillAmount(static_cast<float>(heartAmount) * reverseMaxCatHeart);
}

void BtnCat::SetListNo(int no) {
    if (lineNo) lineNo->SetText(std::to_string(no));
}

// Changes only the mark and the flag, without a callback, so it can mirror a change of the line
// that was made elsewhere.
void BtnCat::SetCheckMark(bool isCheck) {
    _isListIn = isCheck;
    if (checkMark) checkMark->SetActive(isCheck);
}

void BtnCat::PushBtn() {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    // Cat 1 cannot be switched by a press. Taking a cat out is always allowed, while putting one
    // in needs room in the line; with no WinCat among the parents there is no such limit.
    if (_ID != 1 && _catBtnState == CatBtnState::Active) {
        if (_isListIn) {
            AddList(false);
        } else {
            WinCat* win = gameObject()->GetComponentInParent<WinCat>();
            if (!win || !win->isCatLineListFull()) AddList(true);
        }
    }
    // Clears the new mark on every press, even one that left the line unchanged.
    if (newMark && newMark->activeSelf()) newMark->SetActive(false);
}

void BtnCat::OpenInfo() {
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->CatInfo(_ID);
}
