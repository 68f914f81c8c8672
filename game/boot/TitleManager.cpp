/*
 * Runs the title screen. Start begins loading the cats with the start button disabled, Update
 * moves the gauge and changes the tips until loading ends, and IsDoneLoad then enables the button.
 * A tap closes the curtain and asks for the next scene, and BackToTitle undoes this if that scene
 * can't be loaded.
 */
#include "game/boot/TitleManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUITextAlpha.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Fade.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/FadeScenema.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/SceneChanger.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(TitleManager, "TitleManager")

namespace {

// Loading tips are these texts of the text table.
constexpr int kFirstTip = 58;
constexpr int kLastTip = 65;
// The scene changer waits a second before it looks for the scene; a little after that a refused
// change is known.
constexpr float kRefusedAfter = 1.2f;
constexpr int kTapToStart = 56;
constexpr int kSubtitle = 75;

// A missing child or component is logged and gives an empty Ref, so users of the result test it
// first and the title still runs.
template <class T>
engine::Ref<T> Part(engine::GameObject* root, const char* path) {
    engine::GameObject* g = root->Find(path);
    T* c = g ? g->GetComponent<T>() : nullptr;
    if (!c) engine::Log::Error(std::string("Can't Find ") + path);
    return engine::Ref<T>(c);
}

}  // namespace

void TitleManager::Describe(engine::TypeBuilder<TitleManager>& t) {
    t.Field("timeTic", &TitleManager::timeTic);
}

std::string TitleManager::NextScene() {
    // A player at level 0 goes straight into the game without seeing the lobby.
    return UserInfoManager::Instance()->gameLevel() != 0 ? "Lobby" : "InGame";
}

void TitleManager::Start() {
    GameData* data = GameData::Instance();
    // isLoading then stays false, so Update does nothing, IsDoneLoad is not reached and the button
    // remains disabled.
    if (data->loadFailed()) halted_ = true;
    if (!halted_) {
        // Has to be called before the first Update, which takes two lowered loading flags to mean
        // that loading is over.
        data->LoadCats();
        isLoading = true;
    }

    Fade::Instance()->OffFade(nullptr);
    btn = GetComponentInChildren<engine::Button>(true);
    if (btn) {
        engine::Ref<TitleManager> self(this);
        btn->onClick().AddListener([self] {
            if (self) self->PushBtn();
        });
    } else {
        engine::Log::Error("Can't Find start button");
    }
    tweenBtnPress = Part<Tweener::TweenUIAlpha>(gameObject(), "btnPress");
    gageBg = Part<engine::Image>(gameObject(), "GageBG");
    gage = Part<engine::Image>(gameObject(), "GageBG/Gage");
    gageText = Part<engine::Text>(gameObject(), "GageBG/LoadingText");
    if (gage) gage->SetFillAmount(ratioGage);

    FadeCatFoot::Instance()->Init(true);
    FadeScenema::Instance()->Init(true);
    // A tap before the cats are loaded would leave the title too early; IsDoneLoad enables the
    // button.
    if (btn) btn->SetInteractable(false);
    AudioManager::Instance()->PlayOneShot("LobbyMusic", Channel::Music);
    // These texts come from the game data, so after a failed load the labels keep what the scene
    // gave them.
    if (!halted_) {
        ShowTip();
        // The prompt and the subtitle in the player's language.
        if (auto* press = gameObject()->Find("btnPress/PressText")) {
            pressTween = press->GetComponent<Tweener::TweenUITextAlpha>();
            if (auto* text = press->GetComponent<engine::Text>())
                text->SetText(data->GetNationLanguage(kTapToStart));
        }
        if (auto* sub = gameObject()->Find("SubTitle"))
            if (auto* text = sub->GetComponent<engine::Text>())
                text->SetText(data->GetNationLanguage(kSubtitle));
    }
}

void TitleManager::Update() {
    if (!isLoading) return;
    GameData* data = GameData::Instance();
    // Both sets of cats must be finished; one flag still up keeps the gauge and the tips going.
    if (!data->isLobbyCatLoading && !data->isGameCatLoading) {
        isLoading = false;
        IsDoneLoad();
        return;
    }
    // Worked out from the current count rather than added up, so several resources arriving in one
    // frame are all included.
    ratioGage = ratioGagePer * static_cast<float>(data->resourceCount);
    if (gage) gage->SetFillAmount(ratioGage);
    if (GameTime::TimeCount(curTime, timeTic)) ShowTip();
}

void TitleManager::ShowTip() {
    if (gageText)
        gageText->SetText(
            GameData::Instance()->GetNationLanguage(engine::Random::Range(kFirstTip, kLastTip + 1)));
}

void TitleManager::IsDoneLoad() {
    if (btn) btn->SetInteractable(true);
    if (tweenBtnPress) tweenBtnPress->Play();
    if (pressTween) pressTween->Play();
    // The gauge and the tip text are children of this object and disappear with it.
    if (gageBg) gageBg->gameObject()->SetActive(false);
}

void TitleManager::PushBtn() {
    // Lets one tap through; further ones are ignored until BackToTitle clears the flag.
    if (isPush) return;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    isPush = true;
    if (btn) btn->SetInteractable(false);
    // The curtain starts closing before the change is asked for, so that it covers the switch.
    FadeCatFoot::Instance()->CloseFade();
    // One local, so the scene asked for and the scene checked below are the same.
    const std::string next = NextScene();
    SceneChanger::ChangeScene(next);
    // A scene the build does not have yet (the lobby) is refused with "Can't Find "; the player
    // gets the title back rather than a closed curtain.
    if (!engine::SceneManager::CanLoad(next)) Invoke([this] { BackToTitle(); }, kRefusedAfter, "BackToTitle");
}

// Reverses what PushBtn did to the curtain, the flag and the button, so the player can tap again.
void TitleManager::BackToTitle() {
    FadeCatFoot::Instance()->OpenFade();
    isPush = false;
    if (btn) btn->SetInteractable(true);
}
