/*
 * Sets up the stage's interface and then passes each request of a run on to the part that carries
 * it out. Init finds the panels under its own root, and the shop and pop-ups anywhere in the
 * scene, and keeps a Ref to each. The later calls test those references first, so a part that was
 * not found loses its own feature and the rest goes on. Actions started by the player come back
 * through callbacks that look up the game manager or this object at the moment they run.
 * ShowLoading, OpenWinShop and TutorialButtons do their own lookup and so do not depend on Init.
 */
#include "game/stage_ui/UIManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/GameMath.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Area.h"
#include "game/stage/Cat.h"
#include "game/stage/CatManager.h"
#include "game/stage/ControllPad.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/GameUpPanel.h"
#include "game/stage_ui/GameWinOption.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/StageGoal.h"
#include "game/stage_ui/StagePopUps.h"
#include "game/stage_ui/StageShop.h"
#include "game/stage_ui/TargetGuideManager.h"
#include "game/stage_ui/TargetMark.h"
#include "game/stage_ui/TurialWindow.h"
#include "game/stage_ui/WinResult.h"

REGISTER_COMPONENT(UIManager, "UIManager");

void UIManager::Describe(engine::TypeBuilder<UIManager>&) {}

namespace {
// The delay handed to Invoke between GoShot and StopGoShot.
constexpr float kGoShotTime = 1.5f;
constexpr int kTapToStart = 56;

// Immediate scene loads, with the game's own line for a scene this build does not have.
void LoadNow(const std::string& sceneName) {
    // A scene that can't be loaded is only logged, so the current one stays up and its buttons are
    // still there to press.
    if (!engine::SceneManager::CanLoad(sceneName)) {
        engine::Log::Error("Can't Find " + sceneName);
        return;
    }
    engine::SceneManager::LoadScene(sceneName);
}

// Puts an interface element on a screen pixel.
void PlaceOnScreen(engine::Transform* t, engine::Vector3 screen, engine::Canvas* fallback) {
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    // The element's own canvas decides the conversion. The caller's canvas serves only when the
    // element has none or is no RectTransform, and with neither the raw pixel values become the
    // position.
    engine::Canvas* canvas = rect && rect->canvas() ? rect->canvas() : fallback;
    const engine::Vector2 at =
        canvas ? canvas->ScreenToCanvas({screen.x, screen.y}) : engine::Vector2{screen.x, screen.y};
    t->SetPosition({at.x, at.y, 0});
}

// The currency shop of the scene that holds obj, hidden or not.
engine::Behaviour* FindShop(const engine::GameObject& obj) {
    // Searches root by root because the shop need not sit under the interface root. The first
    // match wins, and it is returned as a Behaviour so that winShop can hold it. Users cast it
    // back to StageShop.
    if (engine::Scene* scene = obj.scene())
        for (auto& root : scene->roots())
            if (root->alive())
                if (auto* shop = root->GetComponentInChildren<StageShop>(true))
                    return dynamic_cast<engine::Behaviour*>(shop);
    return nullptr;
}

// The pop-up manager of the scene that holds obj, hidden or not.
engine::Behaviour* FindPopUps(const engine::GameObject& obj) {
    if (engine::Scene* scene = obj.scene())
        for (auto& root : scene->roots())
            if (root->alive())
                if (auto* popUps = root->GetComponentInChildren<StagePopUps>(true))
                    return dynamic_cast<engine::Behaviour*>(popUps);
    return nullptr;
}

// The front of catsList leads when there is one. With an empty list or an empty first entry
// headCat stands in, and that may be null too, so the caller has to test the result.
Cat* HeadOfTrain(const CatManager* cats) {
    if (!cats) return nullptr;
    if (!cats->catsList.empty() && cats->catsList.front()) return cats->catsList.front().get();
    return cats->headCat.get();
}
// The text table's "Loading".
constexpr int kLoadingText = 57;
}  // namespace

void UIManager::ShowLoading() {
    // Finds the banner by itself because readyScale and the other references are not set yet at
    // this point. Init later writes the ready text over the same "Text" part.
    engine::GameObject* ready = gameObject()->Find("ReadyImage");
    if (auto* text = ready ? HudParts::Get<engine::Text>(ready, "Text") : nullptr)
        text->SetText(GameData::Instance()->GetNationLanguage(kLoadingText));
}

// The order matters in places: the guide manager is initialised before it makes its marks,
// popUpManager is stored before PopUps() reads it, and the panel's entrance comes after the
// panel's own Init.
void UIManager::Init(bool isUsingPad, int padPosition) {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(false);
    fade->OpenFade();

    engine::GameObject* root = gameObject();
    controllPad = engine::FindObjectOfType<ControllPad>(true);
    targetGuideMng = root->GetComponentInChildren<TargetGuideManager>(true);
    gameUpPanel = root->GetComponentInChildren<GameUpPanel>(true);
    winOption = root->GetComponentInChildren<GameWinOption>(true);
    winResult = root->GetComponentInChildren<WinResult>(true);
    turialWindow = root->GetComponentInChildren<TurialWindow>(true);

    GameData* data = GameData::Instance();
    // The banner, "go", stage number and count-down are the root's own children.
    auto child = [root](const char* name) {
        // A missing child is logged and comes back as null, which each use below tests, so the
        // rest of the set-up still runs.
        engine::GameObject* found = root->Find(name);
        if (!found) engine::Log::Error(std::string("Can't Find ") + name);
        return found;
    };
    if (engine::GameObject* ready = child("ReadyImage")) {
        // Authored hidden, so an empty banner never shows while the stage waits for its cats.
        ready->SetActive(true);
        readyScale = ready->GetComponent<Tweener::Tween>();
        if (auto* text = HudParts::Get<engine::Text>(ready, "Text"))
            text->SetText(StageGoal::ReadyText(*gameObject(), data->stageInfo.targetType));
        if (auto* tap = HudParts::Get<engine::Text>(ready, "TapText"))
            tap->SetText(data->GetNationLanguage(kTapToStart));
        newStage = HudParts::Get<engine::Image>(ready, "newImage");
    }
    // Emptied first because the loop appends. A second Init would otherwise list each tween twice.
    goScale.clear();
    if (engine::GameObject* go = child("GoImage"))
        for (Tweener::Tween* t : go->GetComponentsInChildren<Tweener::Tween>(true)) goScale.emplace_back(t);

    const TargetType targetType = data->stageInfo.targetType;
    if (targetGuideMng) targetGuideMng->Init();
    // The callbacks run after Init has returned, so they capture a Ref and test it instead of
    // holding a bare this.
    engine::Ref<UIManager> self(this);
    if (winOption)
        winOption->Init(
            [self] {
                // The game manager is looked up at the press and not captured, so a press without
                // one does nothing.
                if (GameManager* gm = self ? GameManager::Of(*self->gameObject()) : nullptr)
                    gm->ChangeStatePause();
            },
            [self] {
                if (GameManager* gm = self ? GameManager::Of(*self->gameObject()) : nullptr)
                    gm->ChangeStateGame();
            });
    if (gameUpPanel)
        gameUpPanel->Init(
            [self] {
                if (self) self->OpenWinOption();
            },
            targetType);
    // Both are authored hidden, so nothing of them shows before this set-up; their own Init hides
    // what must wait.
    if (winResult) {
        winResult->gameObject()->SetActive(true);
        winResult->Init();
    }
    if (turialWindow) {
        turialWindow->gameObject()->SetActive(true);
        turialWindow->Init();
    }
    // Has to come before the PopUps() call below, which only casts what is stored here and logs an
    // error when it is empty.
    popUpManager = FindPopUps(*root);
    if (StagePopUps* popUps = PopUps()) popUps->Init();
    winShop = FindShop(*root);
    if (auto* shop = dynamic_cast<StageShop*>(winShop.get())) shop->Init();

    engine::GameObject* stage = child("Stage");
    stageText = stage ? stage->GetComponent<engine::Text>() : nullptr;
    const GameManager* gm = GameManager::Of(*gameObject());
    if (stageText && gm) stageText->SetText(std::to_string(gm->stageNumber));

    if (controllPad) {
        // The pad is switched on or off either way, but padPosition is used only when the player
        // has chosen the pad.
        controllPad->gameObject()->SetActive(isUsingPad);
        if (isUsingPad) controllPad->Init(padPosition);
    }

    const TargetManager* targets = TargetManager::Of(*gameObject());
    // TrackingTarget pairs mark i with target i, so the marks have to follow the order of
    // targetList.
    if (targetGuideMng && targets) targetGuideMng->MakeTargetMark(targets->targetList, targetType);

    engine::GameObject* count = child("CountDown");
    countDown = count ? count->GetComponent<engine::Text>() : nullptr;
    if (countDown) countDown->gameObject()->SetActive(false);

    // The panel slides in as the curtain opens.
    if (gameUpPanel) gameUpPanel->PlayEntrance();
}

void UIManager::SetNewStage(bool isNew) {
    if (newStage) newStage->gameObject()->SetActive(isNew);
}

// The text is one ahead of count: 0 writes "1", 2 writes "3" and 3 writes "GO". From 4 on the text
// is still "GO" but its object is switched off.
void UIManager::CountDown(int count) {
    if (!countDown) return;
    const int n = count + 1;
    if (n <= 3) {
        countDown->SetText(std::to_string(n));
        return;
    }
    countDown->SetText("GO");
    if (n > 4) countDown->gameObject()->SetActive(false);
}

// For each target out of view, puts its mark where a ray from the leading cat towards the target
// meets a collider, and hides the other marks. The managers, head and camera are fetched anew on
// each call, so none of them is kept between frames.
void UIManager::TrackingTarget() {
    if (!targetGuideMng) return;
    const auto& marks = targetGuideMng->targetMarks;
    const TargetManager* targetManager = TargetManager::Of(*gameObject());
    GameManager* gm = GameManager::Of(*gameObject());
    if (!targetManager || !gm) return;
    const auto& targets = targetManager->targetList;
    engine::Camera* view = engine::Camera::main();
    const Cat* head = HeadOfTrain(CatManager::Of(*gameObject()));
    auto* ownRect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = ownRect ? ownRect->canvas() : nullptr;

    // Stops at the shorter list, so a target without a mark, or a mark without a target, is left
    // alone.
    for (size_t i = 0; i < targets.size() && i < marks.size(); ++i) {
        TargetMark* mark = marks[i].get();
        if (!mark) continue;
        Target* target = targets[i].get();
        // Failing any of these tests falls through to the line that hides the mark. That covers a
        // cleared or inactive target as well as a missing head or camera.
        if (target && !target->isClear && target->gameObject()->activeInHierarchy() && head && view) {
            const engine::Vector3 hp = head->transform()->position();
            const engine::Vector3 tp = target->transform()->position();
            // Both points get the same depth, so only x and y count in the tests and the angle
            // below.
            const engine::Vector3 h{hp.x, hp.y, -10}, t{tp.x, tp.y, -10};
            const engine::Vector3 c = view->transform()->position();
            // The limits are measured from the camera's centre, and passing one axis is enough.
            // With a cameraWidth of 5, a target 6 to the right gets a mark, while one exactly 5
            // away does not.
            if (std::fabs(c.x - t.x) > gm->cameraWidth() || std::fabs(c.y - t.y) > gm->cameraHeight()) {
                mark->gameObject()->SetActive(true);
                // The edge colliders lie in the stage plane, so the ray runs there.
                const engine::Ray ray{{h.x, h.y, 0}, {t.x - h.x, t.y - h.y, 0}};
                engine::RaycastHit hit;
                // When the ray meets nothing, the mark goes to the screen position of the world
                // origin.
                const engine::Vector3 at = engine::Physics::Raycast(ray, hit) ? hit.point : engine::Vector3{};
                PlaceOnScreen(mark->transform(), view->WorldToScreenPoint(at), canvas);
                // The angle uses the same two points as the ray, so the mark's direction agrees
                // with the edge point it sits on.
                mark->SetDirection(GameMath::GetAngle(t.xy(), h.xy()));
                // Only an Area has a time to show, so marks of other targets keep their gauge as
                // it is.
                if (auto* area = dynamic_cast<Area*>(target)) mark->ChangeGage(area->ReturnTime());
                // Skips the hiding below, which would otherwise switch the mark off again in the
                // same pass.
                continue;
            }
        }
        mark->gameObject()->SetActive(false);
    }
}

void UIManager::SetReadyUpPanelGameState() {
    if (gameUpPanel) gameUpPanel->GameState();
}

void UIManager::GoShot() {
    if (readyScale) readyScale->Play();
    for (auto& t : goScale)
        if (t) t->Play();
    engine::Ref<UIManager> self(this);
    // The stop is scheduled with its own Ref, tested when the delay ends, because the interface
    // may no longer exist by then.
    Invoke(
        [self] {
            if (self) self->StopGoShot();
        },
        kGoShotTime, "StopGoShot");
}

// Stops the "go" tweens only. GoShot also starts readyScale, which is not touched here.
void UIManager::StopGoShot() {
    for (auto& t : goScale)
        if (t) t->Stop();
}

void UIManager::GameoverProcess() {
    if (targetGuideMng) targetGuideMng->GameoverProcess();
}

void UIManager::PopGameOver() {
    if (winResult) winResult->OpenWinFail();
}

void UIManager::PopClear(int rewardID) {
    if (winResult) winResult->OpenWinSuccess(rewardID);
}

// Differs from PopClear in the window it asks for: OpenWinClear here, OpenWinSuccess there. The
// reward is passed on unchanged in both.
void UIManager::PopInfinityClear(int rewardID) {
    if (winResult) winResult->OpenWinClear(rewardID);
}

// Casts on each call and logs on each failure, so callers need no message of their own and just
// return on null.
StagePopUps* UIManager::PopUps() {
    auto* popUps = dynamic_cast<StagePopUps*>(popUpManager.get());
    if (!popUps) engine::Log::Error("Can't Find PopUpManager");
    return popUps;
}

// Shared by the three shortage requests. The pop-up receives the shop opening as a callback, so
// the shop appears only if the pop-up runs it. A lack of bells, for example, arrives with shopTab
// 2 and ends in OpenWinShop(2).
void UIManager::PopLack(CfmFuncType type, int shopTab) {
    StagePopUps* popUps = PopUps();
    if (!popUps) return;
    engine::Ref<UIManager> self(this);
    popUps->OpenPopCheckFunc(type, [self, shopTab] {
        if (self) self->OpenWinShop(shopTab);
    });
}

void UIManager::PopLackCatJellyWindow() {
    PopLack(CfmFuncType::LackOfCatJelly, 0);
}

// Silver vine and catnip are one currency here: the pop-up type is LackOfCatnip and the tab is the
// catnip tab, 1.
void UIManager::PopLackSilverVineWindow() {
    PopLack(CfmFuncType::LackOfCatnip, 1);
}

void UIManager::PopLackBellWindow() {
    PopLack(CfmFuncType::LackOfBell, 2);
}

void UIManager::PopUpperShopProd(int costID, int rewardID) {
    StagePopUps* popUps = PopUps();
    if (!popUps) return;
    // Captures only the two ids, so this callback does not depend on the UIManager still existing.
    // The deal is requested when the pop-up runs it, not when the pop-up opens.
    popUps->OpenPopFunc(costID, rewardID, [costID, rewardID] {
        GameManager* gm = GameManager::Instance();
        // The stage's catnip panel listens to the stage's own event, not the lobby's panels.
        DealManager::RequestDeal(gm, costID, rewardID,
                                 [] { EventManager::Instance()->UpdateCatnipAmount(); });
    });
    engine::Log::Info("Test");
}

void UIManager::OpenWinShop(int tab) {
    engine::Log::Info("OpenWinShop : " + std::to_string(tab));
    // Tries again when Init has not run or found no shop, so one that joined the scene later can
    // still be opened.
    if (!winShop) winShop = FindShop(*gameObject());
    if (auto* shop = dynamic_cast<StageShop*>(winShop.get()))
        shop->OpenWindow(tab);
    else
        engine::Log::Error("Can't Find WinShop");
}

// Clears out in every case, so a false result also means an empty list. The window is searched for
// in the scene, hidden or not, and does not come from turialWindow.
bool UIManager::TutorialButtons(std::vector<TutorialButton>& out) const {
    out.clear();
    const TurialWindow* window = engine::FindObjectOfType<TurialWindow>(true);
    if (!window) return false;
    auto add = [&out](const engine::Button* button, const Tweener::Tween* appear) {
        // Buttons that are null are left out. The second value is true while the button's entrance
        // tween is playing, and false if it has no tween.
        if (button) out.push_back({button, appear && appear->isPlay()});
    };
    // Once "next" has been pressed its button is passed as null and so drops out of the list. The
    // close buttons are not filtered this way.
    add(window->isPushBtnNext ? nullptr : window->btnNext2.get(), window->btnNextTw2.get());
    add(window->btnClose1.get(), window->btnCloseTw1.get());
    add(window->btnClose2.get(), window->btnClseeTw2.get());
    return true;
}

void UIManager::OpenTutorialWindow(int levelNo) {
    if (turialWindow) turialWindow->OpenWindow(levelNo);
}

void UIManager::OpenWinOption() {
    if (winOption) winOption->OpenWindow();
}

// Both windows need resetting, since the refused change may have started from either: the result
// window through Rearm, the option window by clearing its pressed flag.
void UIManager::SceneChangeRefused() {
    if (winResult) winResult->Rearm();
    if (winOption) winOption->isLobbyPush = false;
}

void UIManager::SceneReset() {
    LoadNow("InGame");
}

void UIManager::ReturnRobby() {
    LoadNow("Lobby");
}

void UIManager::SetCountingTargetNTime() {
    if (gameUpPanel) gameUpPanel->CountingTargetNTime();
}
