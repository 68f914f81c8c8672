/*
 * Shows a comic strip as one wide object whose children are the pages, and slides it sideways by a
 * fixed step. Start settles whether another scene lies beneath, pauses its lobby, wires the
 * buttons and calls OpenCut, which loads the strip and counts its pages. MoveNext then slides
 * until the last page and closes after it. Every way out goes through Close, which either unloads
 * this scene or changes to another. isPush locks the next button during a slide, and closing_ lets
 * the exit run once.
 */
#include "game/gacha/FourCutManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/FadeScenema.h"
#include "game/foundation/SceneChanger.h"
#include "game/lobby/LobbyManager.h"

REGISTER_COMPONENT(FourCutManager, "FourCutManager")

namespace {
constexpr const char* kScene = "4Cut";
constexpr const char* kCutPath = "4Cut/Cut";
constexpr const char* kCoverPath = "4Cut/Cover";
// The paws take half a second to close; the scene beneath shows only once they have.
constexpr float kPawsShut = 0.55f;
constexpr int kCloseText = 1203;

// The position and scale are reset after parenting, so values authored in the prefab don't shift
// or resize the object. A plain transform has no anchored position and keeps its own.
void PlaceUnder(engine::GameObject* obj, engine::GameObject* parent) {
    obj->SetParent(parent, false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform()))
        rect->SetAnchoredPosition({0, 0});
    obj->transform()->SetLocalScale({1, 1, 1});
}

// The paws of a scene other than this one (the lobby's, beneath the comic), or null.
FadeCatFoot* PawsBeneath(const engine::Scene* own) {
    for (FadeCatFoot* f : engine::FindObjectsOfType<FadeCatFoot>(true))
        if (f->gameObject()->scene() != own) return f;
    return nullptr;
}
}  // namespace

void FourCutManager::Describe(engine::TypeBuilder<FourCutManager>& t) {
    t.Field("NextBtn", &FourCutManager::NextBtn);
    t.Field("pageTerm", &FourCutManager::pageTerm);
    t.Field("testCut", &FourCutManager::testCut);
}

void FourCutManager::Start() {
    if (engine::Platform::platform() == engine::PlatformKind::IPhone) engine::Time::SetTargetFrameRate(60);
    // Added to a scene that stays active (the lobby), not loaded in its place.
    onTop_ = engine::SceneManager::GetActiveScene() != gameObject()->scene();
    if (onTop_) PauseBeneath();

    FadeScenema* bars = FadeScenema::Instance();
    bars->Init(false);
    FadeCatFoot::Instance()->Init(true);
    bars->OpenFade();

    btn = gameObject()->GetComponentInChildren<engine::Button>(true);
    // The listeners hold a Ref and test it before use, so a press that arrives once the manager is
    // gone does nothing.
    engine::Ref<FourCutManager> self(this);
    if (btn)
        btn->onClick().AddListener([self] {
            if (self) self->Close();
        });
    else
        engine::Log::Error("Can't Find the close button of 4Cut");
    if (NextBtn)
        NextBtn->onClick().AddListener([self] {
            if (self) self->MoveNext();
        });
    else
        engine::Log::Error("Can't Find NextBtn");
    OpenCut();
}

void FourCutManager::Update() {
    const engine::PlatformKind platform = engine::Platform::platform();
    const bool hasBackKey =
        platform == engine::PlatformKind::Android || platform == engine::PlatformKind::Desktop;
    if (hasBackKey && engine::Input::backKeyUp()) Close();
}

// A non-zero testCut wins over the number stored in GameData. With testCut 0 and OpenCutNum 7 the
// path is "4Cut/Cut7".
void FourCutManager::OpenCut() {
    const int n = testCut != 0 ? testCut : GameData::Instance()->OpenCutNum;
    const std::string path = kCutPath + std::to_string(n);
    const auto* prefab = engine::Resources::TryLoad<engine::Prefab>(path);
    engine::GameObject* strip = prefab ? engine::Instantiate(prefab, gameObject()) : nullptr;
    // Counted before the cover is added below, since the cover also becomes a child of the strip
    // and would pass for one more page.
    maxPage = strip ? static_cast<int>(strip->childCount()) : 0;
    engine::Log::Info("maxPage  :  " + std::to_string(maxPage));
    if (maxPage == 0) {
        // A broken template has said so itself; a missing or empty one gets its line here.
        if (!prefab && !engine::Resources::Exists<engine::Prefab>(path))
            engine::Log::Error("Can't Find " + path);
        else if (prefab)
            engine::Log::Error("No pages in " + path);
        if (strip) engine::Destroy(strip);
        // Keeps the next button dead while the empty comic closes.
        isPush = true;
        Close();
        return;
    }
    PlaceUnder(strip, gameObject());
    // Behind the buttons.
    strip->SetSiblingIndex(0);
    cutRect = dynamic_cast<engine::RectTransform*>(strip->transform());
    curAnimator = strip->GetComponent<engine::Animator>();
    if (const auto* cover = engine::Resources::Load<engine::Prefab>(kCoverPath))
        if (engine::GameObject* c = engine::Instantiate(cover, strip)) PlaceUnder(c, strip);
}

// A press during a slide is dropped, as isPush is released only at the end of MoveNextPage.
// curPage starts at 1, so a strip of 4 pages slides on three presses and closes on the fourth.
void FourCutManager::MoveNext() {
    if (isPush) return;
    isPush = true;
    if (curPage >= maxPage || !cutRect) {
        Close();
        return;
    }
    const engine::Vector2 p = cutRect->anchoredPosition();
    StartRoutine(MoveNextPage(p, p - pageTerm));
}

// t grows by twice the frame time, so a slide takes half a second. The clamp makes the last step
// land exactly on nextPos: with frames of 0.3 s and a step of 1500, k is 0.6 and then 1, which
// puts the strip 900 and then 1500 to the left.
engine::Routine FourCutManager::MoveNextPage(engine::Vector2 beforePos, engine::Vector2 nextPos) {
    float t = 0;
    while (true) {
        t += 2 * engine::Time::deltaTime();
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (cutRect) cutRect->SetAnchoredPosition(beforePos + (nextPos - beforePos) * k);
        co_await engine::Wait::NextFrame();
        if (t >= 1) break;
    }
    // The animator gets the number of the page just left, as curPage is raised only afterwards:
    // the first slide sends 1.
    if (curAnimator) curAnimator->SetInteger("cutCount", curPage);
    isPush = false;
    ++curPage;
    // On the last page the next press closes, and the button says so.
    if (curPage >= maxPage && NextBtn)
        if (auto* label = NextBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
            label->SetText(GameData::Instance()->GetNationLanguage(kCloseText));
}

// The back key, the close button and the next button can all end up here, so later calls return at
// once. OpenCutNum goes back to 0 on both ways out.
void FourCutManager::Close() {
    if (closing_) return;
    closing_ = true;
    FadeCatFoot::Instance()->CloseFade();
    GameData* data = GameData::Instance();
    data->OpenCutNum = 0;
    if (onTop_) {
        StartRoutine(UnloadWhenShut());
        return;
    }
    SceneChanger::ChangeScene(data->isLobbyScene ? "Lobby" : "InGame");
}

// The wait is slightly longer than the paws need, 0.55 s against 0.5. Unloading comes last because
// the routine runs on an object of the scene it unloads, and the lobby must have its state back by
// then.
engine::Routine FourCutManager::UnloadWhenShut() {
    co_await engine::Wait::Seconds(kPawsShut);
    // The scene beneath takes over behind closed paws of its own, which then part.
    if (FadeCatFoot* paws = PawsBeneath(gameObject()->scene())) {
        paws->Init(false);
        paws->OpenFade();
    }
    ResumeBeneath();
    engine::SceneManager::UnloadSceneAsync(kScene);
}

// Only the first lobby found in another scene is paused. Without one beneathPaused_ stays false,
// and ResumeBeneath has nothing to undo.
void FourCutManager::PauseBeneath() {
    // The lobby beneath would take the back key and drags meant for the comic.
    for (LobbyManager* lobby : engine::FindObjectsOfType<LobbyManager>(true)) {
        if (lobby->gameObject()->scene() == gameObject()->scene()) continue;
        beneathState_ = static_cast<int>(lobby->curState);
        lobby->curState = LobbyManager::State::Intermission;
        beneathPaused_ = true;
        return;
    }
}

// A lobby that has left Intermission in the meantime keeps its newer state; the saved one would
// overwrite it.
void FourCutManager::ResumeBeneath() {
    if (!beneathPaused_) return;
    beneathPaused_ = false;
    for (LobbyManager* lobby : engine::FindObjectsOfType<LobbyManager>(true))
        if (lobby->gameObject()->scene() != gameObject()->scene() &&
            lobby->curState == LobbyManager::State::Intermission)
            lobby->curState = static_cast<LobbyManager::State>(beneathState_);
}
