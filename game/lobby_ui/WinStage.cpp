/*
 * Runs the stage window of the lobby: goal, next stage, mini map, three boost toggles and two
 * start buttons, story and endless. Init wires it and fills it from GameData and the profile, then
 * OpenWin and CloseWin show and hide it with a scale tween. Either start goes through StartWith,
 * which blocks further presses, charges the boosts in PayBoosts and calls the stored wrapper. That
 * wrapper records the toggles in GameData through CheckStartCondition before it runs the caller's
 * action.
 */
#include "game/lobby_ui/WinStage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/MiniMapPreview.h"
#include "game/lobby_ui/StageToggle.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinStage, "WinStage")

void WinStage::Describe(engine::TypeBuilder<WinStage>&) {}

namespace {
// A missing object or component is logged and gives null, so callers must test the result; path
// may name nested objects, as in "Target/Text".
template <class T>
T* In(engine::GameObject* root, const char* path) {
    engine::GameObject* obj = root ? root->Find(path) : nullptr;
    T* found = obj ? obj->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string("Can't Find ") + path);
    return found;
}
}  // namespace

void WinStage::Init(std::function<void()> action, std::function<void()> OpenCat,
                    std::function<void()> endless) {
    isPush = false;
    engine::GameObject* self = gameObject();
    BG = self->Find("BG");
    window = self->Find("Window");
    if (!window) {
        engine::Log::Error("Can't Find Window");
        return;
    }
    twScale = window->GetComponent<Tweener::TweenUIScale>();
    btnClose = In<engine::Button>(window.get(), "BtnClose");
    btnStageStart = In<engine::Button>(window.get(), "BtnStart");
    btnEndless = HudParts::Get<engine::Button>(window.get(), "BtnEndless");
    catTgl = HudParts::Get<StageToggle>(window.get(), "catTgl");
    timeTgl = HudParts::Get<StageToggle>(window.get(), "timeTgl");
    speedTgl = HudParts::Get<StageToggle>(window.get(), "speedTgl");
    targetImage = In<engine::Image>(window.get(), "Target/TargetIcon");
    targetNo = In<engine::Text>(window.get(), "Target/Text");
    stageNo =
        btnStageStart ? btnStageStart->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    batCat = HudParts::Get<engine::Button>(window.get(), "BtnCat");

    engine::Ref<WinStage> me(this);
    // Turns a member function into a listener; me is tested on each press before the window is
    // touched.
    auto bind = [me](void (WinStage::*method)()) {
        return [me, method] {
            if (me) (me.get()->*method)();
        };
    };
    if (btnClose) btnClose->onClick().AddListener(bind(&WinStage::CloseWin));
    // The boosts are read from the toggles as the stage starts, before the scene changes.
    act = [action, me] {
        if (me) me->CheckStartCondition();
        if (action) action();
    };
    actEndless = [endless, me] {
        if (me) me->CheckStartCondition();
        if (endless) endless();
    };
    if (btnStageStart) btnStageStart->onClick().AddListener(bind(&WinStage::StartStage));
    if (btnEndless) btnEndless->onClick().AddListener(bind(&WinStage::StartEndless));
    auto log = [me](void (WinStage::*method)(bool)) {
        return [me, method](bool on) {
            if (me) (me.get()->*method)(on);
        };
    };
    // The same cost row prices the toggles and PayBoosts; when it is missing, the toggles are told
    // so and PayBoosts charges nothing.
    const bool noPrice = !GameData::Instance()->dataCost.FindID(StageToggle::kPriceCostID);
    if (noPrice) engine::Log::Error("Can't Find Datacost " + std::to_string(StageToggle::kPriceCostID));
    if (catTgl) catTgl->Init(log(&WinStage::AddThreeCat), noPrice, true);
    if (timeTgl) timeTgl->Init(log(&WinStage::AddTime), noPrice, true);
    if (speedTgl) speedTgl->Init(log(&WinStage::AddSpeed), noPrice, true);

    const GameData* data = GameData::Instance();
    const LobbyInfo& lobby = data->lobbyInfo;
    if (targetImage && data->iconTarget) {
        // The cat and fight goals get their own icons too, so no goal shows another's flag.
        const char* icon = lobby.nextTarget == TargetType::AreaBoss1      ? "FlagIcon_02"
                           : lobby.nextTarget == TargetType::Food         ? "fish_icon_01"
                           : lobby.nextTarget == TargetType::AreaBase     ? "FlagIcon_00"
                           : lobby.nextTarget == TargetType::GarheringCat ? "catbox_icon"
                           : lobby.nextTarget == TargetType::Fight        ? "fight_icon"
                                                                          : nullptr;
        if (icon)
            if (engine::Sprite* sprite = data->iconTarget->GetSprite(icon)) targetImage->SetSprite(sprite);
    }
    if (targetNo) targetNo->SetText(std::to_string(lobby.targetCount));
    // The stage to play is the one after the last cleared. With maxStage 50, clearStage 49 gives
    // 50 and can start; clearStage 50 gives 51, which turns the story start off and shows
    // AllClear.
    const int next = UserInfoManager::Instance()->clearStage() + 1;
    if (stageNo) stageNo->SetText(BtnStage::StageLabel(next, lobby.maxStage));
    // Past the last story stage only the endless mode is left.
    if (btnStageStart) btnStageStart->SetInteractable(next <= lobby.maxStage);
    if (batCat && OpenCat) batCat->onClick().AddListener([OpenCat] { OpenCat(); });

    if (BG) BG->SetActive(false);
    window->SetActive(false);
    // The position in miniSector is the ID that MapOpen looks for, so the order of the children
    // under Map matters; children without an Image take no number.
    miniSector.clear();
    if (engine::GameObject* map = window->Find("Map"))
        for (const auto& child : map->children())
            if (auto* image = child->GetComponent<engine::Image>()) miniSector.emplace_back(image);
    MapOpen();
    preview = In<MiniMapPreview>(window.get(), "MapBack/Preview");
    if (preview && next <= lobby.maxStage) preview->Show(next);
    // Past the last story stage there is no field or goal to show, only the way to the endless mode.
    const bool allClear = next > lobby.maxStage;
    if (engine::GameObject* done = window->Find("MapBack/AllClear")) done->SetActive(allClear);
    if (engine::GameObject* goal = window->Find("Target")) goal->SetActive(!allClear);
}

// Shows a map piece when its index is in miniMapID and hides the others: with IDs 0 and 3, pieces
// 0 and 3 stay on. An ID past the end matches nothing.
void WinStage::MapOpen() {
    const std::vector<int>& ids = GameData::Instance()->lobbyInfo.miniMapID;
    for (size_t i = 0; i < miniSector.size(); ++i) {
        if (!miniSector[i]) continue;
        const bool used = std::find(ids.begin(), ids.end(), static_cast<int>(i)) != ids.end();
        miniSector[i]->gameObject()->SetActive(used);
    }
}

// Writes false as well as true, so a choice left from an earlier run does not carry over. A
// missing toggle counts as off.
void WinStage::CheckStartCondition() {
    GameData* data = GameData::Instance();
    data->isThreeCat = catTgl && catTgl->isOn();
    data->isSpeed = speedTgl && speedTgl->isOn();
    data->isTime = timeTgl && timeTgl->isOn();
}

// The toggle handlers just log; the choice itself is read from the toggles when a run starts.
void WinStage::AddThreeCat(bool on) {
    if (on) engine::Log::Info("ThreeCat");
}

void WinStage::AddTime(bool on) {
    if (on) engine::Log::Info("Time");
}

void WinStage::AddSpeed(bool on) {
    if (on) engine::Log::Info("Speed");
}

// True means the run may start, which includes having nothing to pay. Each bool adds 0 or 1, so
// two boosts at a price of 30 cost 60, checked and spent as one sum: the chosen boosts are paid
// together or not at all.
bool WinStage::PayBoosts() {
    const int count =
        (catTgl && catTgl->isOn()) + (timeTgl && timeTgl->isOn()) + (speedTgl && speedTgl->isOn());
    const auto* cost = GameData::Instance()->dataCost.FindID(StageToggle::kPriceCostID);
    if (count == 0 || !cost) return true;
    const auto type = static_cast<CostType>(cost->CostType());
    const int total = count * cost->Value();
    UserInfoManager* profile = UserInfoManager::Instance();
    const std::optional<bool> affordable = profile->CheckCost(type, total);
    // An empty result is a currency CheckCost does not know, while false inside it means too
    // little of a known one; just the second leads to LackOfCost.
    if (!affordable) {
        engine::Log::Error("Unknown cost Type");
        return false;
    }
    if (!*affordable) {
        if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->LackOfCost(type);
        return false;
    }
    ProfileEdit edit(profile);
    profile->SpendCost(type, total);
    EventManager::Instance()->UpdateUpPanel();
    return true;
}

void WinStage::StartStage() {
    StartWith(act);
}

void WinStage::StartEndless() {
    StartWith(actEndless);
}

// isPush goes up before paying and comes down just when PayBoosts fails; after a start it stays up
// until Init, so a second press can neither pay nor start again.
void WinStage::StartWith(const std::function<void()>& start) {
    // A scene change: the first press only, also across the two start buttons.
    if (isPush) return;
    isPush = true;
    // The boosts shown with a price are paid as the run starts; short of it, nothing is spent and
    // the window stays for another choice.
    if (!PayBoosts()) {
        isPush = false;
        return;
    }
    AudioManager::Instance()->PlayOneShot("StartGame", Channel::Sound);
    if (start) start();
}

void WinStage::OpenWin() {
    if (BG) BG->SetActive(true);
    if (window) window->SetActive(true);
    if (twScale) {
        // CloseWin leaves an end function that hides the window; without clearing it, this opening
        // could end by hiding it again.
        twScale->ClearEndFunc();
        twScale->Play();
    }
}

// The background goes at once, the window when the tween has played back; without a tween both go
// together.
void WinStage::CloseWin() {
    if (BG) BG->SetActive(false);
    if (!twScale) {
        if (window) window->SetActive(false);
        return;
    }
    engine::Ref<WinStage> me(this);
    twScale->PlayBack([me] {
        if (me && me->window) me->window->SetActive(false);
    });
}

// Still true while the closing tween plays, as the window goes inactive at its end.
bool WinStage::isOpen() const {
    return window && window->activeSelf();
}
