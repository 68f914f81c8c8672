/*
 * Switches one button between two behaviours by UI level. Init finds the parts and builds act;
 * OpenUILevel then installs the press, PushBtn at level 0 or below and act above it. Init has to
 * come first, because OpenUILevel returns early while there is no button. PushBtn and ShowStageNum
 * both read the cleared stage from the profile.
 */
#include "game/lobby_ui/BtnStage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(BtnStage, "BtnStage")

namespace {
// The number's badge: the button's child that holds the text, so its backing hides with it.
engine::GameObject* Badge(engine::Text* text, engine::GameObject* button) {
    // For button > back > label this climbs to back; a label directly under the button is returned
    // itself.
    engine::GameObject* obj = text->gameObject();
    while (obj->parent() && obj->parent() != button) obj = obj->parent();
    return obj;
}
}  // namespace

void BtnStage::Describe(engine::TypeBuilder<BtnStage>&) {}

std::string BtnStage::StageLabel(int next, int maxStage) {
    // With maxStage 10, next 9 gives "9", 10 gives "Final" and 11 gives "No More".
    if (next == maxStage) return "Final";
    if (next > maxStage) return "No More";
    return std::to_string(next);
}

void BtnStage::Init(std::function<void()> change) {
    isPush = false;
    button = GetComponent<engine::Button>();
    twPos = GetComponent<Tweener::TweenUIPosition>();
    newMark = gameObject()->Find("NewMark");
    text = gameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Ref<BtnStage> self(this);
    act = [self, change] {
        if (change) change();
        if (self && self->newMark) self->newMark->SetActive(false);
    };
    if (newMark) newMark->SetActive(false);
    // The number stays hidden until ShowStageNum runs, which needs a level above 0.
    if (text) Badge(text.get(), gameObject())->SetActive(false);
}

void BtnStage::SetNew(bool isNew) {
    if (newMark) newMark->SetActive(isNew);
}

void BtnStage::SetUILevel(int uiLevel) {
    OpenUILevel(uiLevel, false);
}

void BtnStage::OpenUILevel(int level, bool isNew) {
    if (!button) return;
    engine::Ref<BtnStage> self(this);
    // A level change replaces the press; otherwise the endless start would still run beside the
    // new action.
    button->onClick().RemoveAllListeners();
    if (level <= 0) {
        button->onClick().AddListener([self] {
            if (self) self->PushBtn();
        });
    } else {
        button->onClick().AddListener([self] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            if (self->act) self->act();
        });
        ShowStageNum();
    }
    if (isNew) SetNew(true);
}

void BtnStage::PushBtn() {
    // A scene change: act on the first press only.
    if (isPush) return;
    // Init is what clears this again, so further presses are ignored while the scene changes.
    isPush = true;
    AudioManager::Instance()->PlayOneShot("StartGame", Channel::Sound);
    LobbyManager* lobby = LobbyManager::Of(*gameObject());
    if (!lobby) return;
    // The random mode plays the two lessons first. After them the first story stage is next: its
    // clear gives the first UI level, which no endless run could.
    const UserInfoManager* profile = UserInfoManager::Instance();
    // gameLevel 2 with no cleared stage starts the practice mode; gameLevel 1, or one cleared
    // stage, starts the random mode.
    if (profile->userInfo().gameLevel >= 2 && profile->clearStage() == 0)
        lobby->StartPracticeMode();
    else
        lobby->StartRandomMode();
}

void BtnStage::ShowStageNum() {
    if (!text) return;
    // With 4 stages cleared, the label is made for stage 5.
    const int next = UserInfoManager::Instance()->clearStage() + 1;
    text->SetText(StageLabel(next, GameData::Instance()->lobbyInfo.maxStage));
    Badge(text.get(), gameObject())->SetActive(true);
}

void BtnStage::IntoCanvas(bool isIn) {
    // A repeated request for the same side is dropped, so the tween doesn't start over.
    if (isIn == isShow) return;
    isShow = isIn;
    if (!twPos) return;
    // The tween runs from on the screen to off it, so coming in plays it backwards.
    if (isIn)
        twPos->PlayBack();
    else
        twPos->Play();
}
