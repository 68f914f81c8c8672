/*
 * Runs the window shown after a cleared stage, from finding its parts to leaving the scene. Init
 * looks the parts up by object name, gathers two separate tween lists and wires the buttons, so it
 * has to run before either opener. OpenSuccessWin and OpenClearWin each fill in the text, leave a
 * single button visible, activate the window and then start their own tween list. A button press
 * ends in one of the Push methods, which share isPush so that one press is acted on.
 */
#include "game/stage_ui/WinResultSuccess.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/ads/AnalyticsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/DealManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/WinResult.h"

REGISTER_COMPONENT(WinResultSuccess, "WinResultSuccess")

void WinResultSuccess::Describe(engine::TypeBuilder<WinResultSuccess>& t) {
    // The one described field; Init finds the other parts by name.
    t.Field("rewardIcon", &WinResultSuccess::rewardIcon);
}

namespace {

template <class T>
T* PartOf(const engine::GameObject* root, const char* name) {
    engine::GameObject* obj = HudParts::Find(root, name);
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Skips a tween whose object is inactive, itself or through a parent, so openers must activate the
// window before calling this.
void PlayIfActive(Tweener::Tween* t) {
    if (t && t->gameObject()->activeInHierarchy()) t->Play();
}

}  // namespace

void WinResultSuccess::Init() {
    const engine::GameObject* root = gameObject();
    btnLobby = PartOf<engine::Button>(root, "BtnLobby");
    btnGame = PartOf<engine::Button>(root, "BtnGame");
    btnCut = PartOf<engine::Button>(root, "Btn4Cut");
    rewardText = PartOf<engine::Text>(root, "RewardText");
    // A missing part is logged but does not stop Init, which is why later uses test each pointer.
    if (!btnLobby || !btnGame || !btnCut || !rewardText)
        engine::Log::Error("No BtnLobby, BtnGame, Btn4Cut or RewardText on WinSuccess");

    engine::GameObject* body = HudParts::Find(root, "Body");
    engine::GameObject* banner = HudParts::Find(root, "Tutorial1");
    engine::GameObject* stars = HudParts::Find(banner, "Stars");
    engine::GameObject* shine = HudParts::Find(banner, "Bg");
    tweenWin.clear();
    if (stars)
        for (Tweener::TweenUIScale* t : stars->GetComponentsInChildren<Tweener::TweenUIScale>(true))
            tweenWin.emplace_back(t);
    tweens.clear();
    // Takes tweens on these four objects themselves, not on their children; the stars' scale
    // tweens are kept in tweenWin.
    for (engine::GameObject* obj : {body, btnCut ? btnCut->gameObject() : nullptr, banner, shine})
        if (obj)
            for (Tweener::Tween* t : obj->GetComponents<Tweener::Tween>()) tweens.emplace_back(t);

    if (btnLobby) btnLobby->onClick().AddListener([this] { PushBtnLobby(); });
    if (btnGame) btnGame->onClick().AddListener([this] { PushBtnGame(); });
    // One button for both: a reward that won a comic shows it, the first lesson's clear leads to
    // the gacha.
    if (btnCut)
        btnCut->onClick().AddListener([this] {
            // OpenCutNum is read at the press, not when the listener is added, so a value set
            // after Init still counts.
            if (GameData::Instance()->OpenCutNum != 0)
                PushBtn4Cut();
            else
                PushBtnGacha();
        });
    ShowButtons(false, false, false);
    isPush = false;
}

// Sets all three buttons on each call, so nothing stays visible from an earlier opening.
void WinResultSuccess::ShowButtons(bool lobby, bool game, bool cut) {
    if (btnLobby) btnLobby->gameObject()->SetActive(lobby);
    if (btnGame) btnGame->gameObject()->SetActive(game);
    if (btnCut) btnCut->gameObject()->SetActive(cut);
}

void WinResultSuccess::OpenSuccessWin(int rewardID) {
    GameData* data = GameData::Instance();
    int value = 0;
    const std::string icon = DealManager::SearchRewardID(rewardID, value);
    engine::Log::Info(icon);
    // Without an atlas or a matching sprite, the icon keeps its current picture.
    if (rewardIcon && data->iconReward)
        if (engine::Sprite* sprite = data->iconReward->GetSprite(icon)) rewardIcon->SetSprite(sprite);
    if (rewardText) rewardText->SetText("+ " + std::to_string(value));

    // A pending comic outranks the lobby check: with OpenCutNum 2 in the lobby scene, only btnCut
    // shows.
    if (data->OpenCutNum != 0)
        ShowButtons(false, false, true);
    else if (data->isLobbyScene)
        ShowButtons(true, false, false);
    else
        ShowButtons(false, true, false);

    gameObject()->SetActive(true);
    for (auto& t : tweenWin) PlayIfActive(t.get());
}

void WinResultSuccess::OpenClearWin(int no) {
    AudioManager::Instance()->StopChannel(Channel::Music);
    UserInfoManager* profile = UserInfoManager::Instance();
    GameData* data = GameData::Instance();
    // Lives until the function returns, so it spans the profile changes in all three branches.
    ProfileEdit edit(profile);
    if (no == 0) {
        // The first lesson leads on to the first, free cat.
        ShowButtons(false, false, true);
        profile->SetLevelUpGameLevel(1);
        if (rewardText) rewardText->SetText(data->GetNationLanguage(41));
    } else if (no == 1) {
        ShowButtons(true, false, false);
        profile->SetLevelUpGameLevel(2);
        profile->StageExpend(6);
        if (rewardText) rewardText->SetText(data->GetNationLanguage(42));
    } else {
        // Takes every value other than 0 and 1, and leaves the game level as it is.
        ShowButtons(true, false, false);
        if (rewardText) rewardText->SetText(data->GetNationLanguage(43));
        AnalyticsManager::Instance()->GrandSlam();
        profile->UpdateStageGrandSlam(data->stageInfo.id);
    }
    AudioManager::Instance()->Play("Success", Channel::Sound);
    gameObject()->SetActive(true);
    for (auto& t : tweens) PlayIfActive(t.get());
}

void WinResultSuccess::PushBtnLobby() {
    // The first press through any Push method blocks the other three as well; only Init clears the
    // flag.
    if (isPush) return;
    isPush = true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeSceneLobby();
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
}

void WinResultSuccess::PushBtnGame() {
    if (isPush) return;
    isPush = true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->RestartGame();
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
}

// Reached through btnCut when OpenCutNum is 0.
void WinResultSuccess::PushBtnGacha() {
    if (isPush) return;
    isPush = true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeSceneCatGacha();
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
}

void WinResultSuccess::PushBtn4Cut() {
    if (isPush) return;
    isPush = true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->FourCutScene();
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
}
