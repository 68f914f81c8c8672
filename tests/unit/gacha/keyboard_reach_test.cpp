// Every window of the shipped scenes played from the keyboard alone: Tab reaches each button of
// the top window a player can see, and Enter presses the focused one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameData/GameData.h"
#include "game/foundation/CostType.h"
#include "game/gacha/CatGachaManager.h"
#include "game/gacha/FourCutManager.h"
#include "game/lobby/Furniture.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/MenuSelectFurniture.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinCat.h"
#include "game/lobby_ui/WinCut.h"
#include "game/lobby_ui/WinFntInven.h"
#include "game/lobby_ui/WinFntShop.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinItemShop.h"
#include "game/lobby_ui/WinNewShop.h"
#include "game/lobby_ui/WinPopUpCfm.h"
#include "game/lobby_ui/WinPopUpCfmFunc.h"
#include "game/lobby_ui/WinPopUpFunc.h"
#include "game/lobby_ui/WinPopUpInvenFnt.h"
#include "game/lobby_ui/WinPopUpShopFnt.h"
#include "game/lobby_ui/WinShop.h"
#include "game/lobby_ui/WinStage.h"
#include "game/profile/StatePalette.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Area.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/GameWinOption.h"
#include "game/stage_ui/UIManager.h"
#include "game/stage_ui/UpPanelTimer.h"
#include "game/stage_ui/WinOption.h"
#include "game/stage_ui/WinResult.h"
#include "game/stage_ui/WinResultFail.h"
#include "game/stage_ui/WinResultSuccess.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

using engine::GameObject;
using K = engine::Input::Key;

// A veteran with every lobby button unlocked, the first room open and a bed to place.
const std::string kSave = R"({"catJelly": 5, "catnip": 500, "bell": 100, "UILevel": 7, "clearStage": 3,
  "listSeenTutorial": [true, true], "sectors": [1], "registerFntIDs": [1], "instFntID": 2,
  "invenFntInfos": [{"instID": 1, "id": 1, "mapNum": 0, "sectorNum": 0, "grade": 1, "isOpened": true}],
  "fieldFntInfos": []})";

// Walks from the object up through its parents and puts each name in front, so the result runs
// from the topmost object down, such as "Canvas/LobbyUI/BtnMenuMain". Failure messages use it, and
// the colour-blind test hands it to Tap as the path of the object to press.
std::string PathOf(GameObject* g) {
    std::string path = g->name();
    for (GameObject* p = g->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Strict: the walk starts at the parent, so an object is not below itself. Pressable asks it in
// both directions to recognise a button nested in another.
bool Below(GameObject* g, GameObject* ancestor) {
    for (GameObject* p = g->parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// The tests share one order of calls: Lobby() boots the save and waits for the lobby to rest,
// ReadyStage() may then load a stage over it, and CheckWindow() walks the focus round whatever
// window was opened last.
class KeyboardReach : public LobbySaveTest {
protected:
    // The steps after the press let the interface handle it, so callers can read the focus or the
    // window's state directly afterwards.
    void Key(K k) {
        engine::Input::PressKey(k);
        Step(2);
    }

    // The lobby at rest, its notices confirmed.
    LobbyUIManager* Lobby() {
        if (!Boot(kSave) || !engine::SceneManager::LoadSceneNow("Lobby")) return nullptr;
        Step(120);
        auto* ui = engine::FindObjectOfType<LobbyUIManager>();
        auto* lobby = engine::FindObjectOfType<LobbyManager>();
        // Notices may come one after another, so each pass confirms at most one and then waits.
        // After eight passes without LobbyMode the loop gives up, and the return below turns that
        // into null.
        for (int i = 0; i < 8 && lobby && lobby->curState != LobbyManager::State::LobbyMode; ++i) {
            // The notice is confirmed by invoking its click event directly, not by a key, so
            // reaching the lobby does not depend on the keyboard handling these tests are about.
            // The conditional keeps cfm null when the UI or its pop-up manager is not there yet.
            if (WinPopUpCfm* cfm = ui && ui->popUpManager ? ui->popUpManager->popCfm.get() : nullptr;
                cfm && cfm->isShown() && cfm->BtnCfm)
                cfm->BtnCfm->onClick().Invoke();
            Step(40);
        }
        // Null stands for every way of not getting there: a failed boot or load, no lobby UI, or a
        // lobby that never came to rest. Callers need only one check.
        return lobby && lobby->curState == LobbyManager::State::LobbyMode ? ui : nullptr;
    }

    // A story stage ready to start, loaded over the lobby.
    UIManager* ReadyStage() {
        // The cat data is loaded before the scene, so it is in place when the stage's objects
        // start up.
        GameData::Instance()->LoadCats();
        if (!engine::SceneManager::LoadSceneNow("InGame")) return nullptr;
        // Steps one at a time and stops at the first Ready, so the caller gets the stage before
        // anything else moves on. A stage not ready within 600 steps gives null.
        for (int i = 0; i < 600; ++i) {
            Step();
            if (auto* gm = engine::FindObjectOfType<GameManager>();
                gm && gm->state() == GameManager::State::Ready)
                return engine::FindObjectOfType<UIManager>();
        }
        return nullptr;
    }

    // The buttons and toggles below root a player can see and press: switched on, interactable,
    // their middle on the screen, not shrunk to nothing. A list's entries count wherever its scrolling can
    // bring them.
    static std::vector<GameObject*> Pressable(GameObject* root) {
        std::vector<GameObject*> out;
        for (engine::Selectable* s : root->GetComponentsInChildren<engine::Selectable>(false)) {
            if (!s->isActiveAndEnabled() || !s->IsInteractable()) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(s->gameObject()->transform());
            engine::Vector2 c, lo, hi;
            // When the middle has no screen point, c holds nothing usable, so the object is left
            // out before any comparison reads it.
            if (!rt || !rt->LocalToScreenPoint(rt->rect().center(), c)) continue;
            // Shrunk to nothing (a closed bubble) is not seen.
            rt->LocalToScreenPoint(rt->rect().min(), lo);
            rt->LocalToScreenPoint(rt->rect().max(), hi);
            // Absolute differences, because a flipped or turned rect can put its min corner to the
            // right of or above its max corner. Less than one pixel in either direction is enough
            // to drop the object.
            if (std::abs(hi.x - lo.x) < 1 || std::abs(hi.y - lo.y) < 1) continue;
            const bool inList = s->gameObject()->GetComponentInParent<engine::ScrollRect>() != nullptr;
            // The far edges are excluded: on a screen 1080 wide a middle at x = 0 counts and one
            // at x = 1080 does not.
            const bool onScreen = c.x >= 0 && c.y >= 0 && c.x < engine::Camera::pixelWidth() &&
                                  c.y < engine::Camera::pixelHeight();
            if (onScreen || inList) out.push_back(s->gameObject());
        }
        // A later button over another's middle covers it (a locked entry's cover).
        auto screenRect = [](GameObject* g) {
            // The cast needs no check here, because objects enter out only after the same cast
            // succeeded in the loop above.
            auto* rt = dynamic_cast<engine::RectTransform*>(g->transform());
            engine::Vector2 a, b;
            rt->LocalToScreenPoint(rt->rect().min(), a);
            rt->LocalToScreenPoint(rt->rect().max(), b);
            return std::pair{a, b};
        };
        std::vector<GameObject*> seen;
        for (size_t i = 0; i < out.size(); ++i) {
            const auto [a, b] = screenRect(out[i]);
            const engine::Vector2 c = (a + b) * 0.5f;
            bool covered = false;
            // Only objects later in out can cover this one, so the order in which the components
            // were collected stands for the drawing order. The inner loop searches out and not
            // seen, so a button that is itself covered still hides those before it.
            for (size_t j = i + 1; j < out.size() && !covered; ++j) {
                // A button inside another naturally lies over part of it. Without this skip the
                // outer one would count as covered and drop out of the targets.
                if (Below(out[i], out[j]) || Below(out[j], out[i])) continue;
                const auto [p, q] = screenRect(out[j]);
                // Corners are sorted first, since they may come swapped. A later button spanning x
                // 100 to 300 and y 50 to 150 covers a middle at (200, 100), but not one at (300,
                // 100), as the edges do not count.
                covered = c.x > std::min(p.x, q.x) && c.x < std::max(p.x, q.x) && c.y > std::min(p.y, q.y) &&
                          c.y < std::max(p.y, q.y);
            }
            if (!covered) seen.push_back(out[i]);
        }
        return seen;
    }

    // Tab from nothing focused through a whole round: each pressable object of the window must
    // take the focus, and Enter on it must press it (its own actions held back meanwhile).
    void CheckWindow(const std::string& what, GameObject* root) {
        SCOPED_TRACE(what);
        // A failed ASSERT leaves only this function, so a window that did not open is reported
        // under its trace name and the caller's loop goes on to the next case.
        ASSERT_NE(root, nullptr);
        Step(40);  // the window's opening tween
        // The targets are fixed before the first key. Scrolling during the round moves list
        // entries, but they are compared by pointer, so their later position does not matter.
        const std::vector<GameObject*> targets = Pressable(root);
        ASSERT_FALSE(targets.empty()) << "no button to reach";
        std::set<GameObject*> seen;
        // Enter on each target the first time Tab brings it (a list has scrolled it into view).
        auto visit = [&](GameObject* f) {
            // Every focused object is remembered in seen, also one that is not a target, and a
            // second visit returns at once. That way no object is pressed twice, even if the focus
            // passes it again before the round closes.
            if (!f || !seen.insert(f).second) return;
            if (std::find(targets.begin(), targets.end(), f) == targets.end()) return;
            int presses = 0;
            if (auto* b = f->GetComponent<engine::Button>()) {
                // Keeps a copy of the button's listeners while a counter takes their place. With
                // its own listeners attached, Enter could close the window or load another scene
                // in the middle of the round.
                engine::UIEvent<> own = b->onClick();
                b->onClick().RemoveAllListeners();
                b->onClick().AddListener([&presses] { ++presses; });
                Key(K::Submit);
                // Must happen before visit returns: the counting listener refers to the local
                // presses, which is gone after that.
                b->onClick() = own;
            } else if (auto* tg = f->GetComponent<engine::Toggle>()) {
                // Returns before the expectations below, because pressing a toggle that is already
                // on would raise no change and presses would stay 0.
                if (tg->isOn()) return;  // a tab already chosen: a press keeps it so
                engine::UIEvent<bool> own = tg->onValueChanged();
                tg->onValueChanged().RemoveAllListeners();
                tg->onValueChanged().AddListener([&presses](bool) { ++presses; });
                Key(K::Submit);
                tg->onValueChanged() = own;
            }
            // Exactly one press is wanted, so a key handled twice fails as well as one ignored. A
            // target that is neither a Button nor a Toggle also ends here with 0 and fails, so a
            // new kind of control needs its own branch above.
            EXPECT_EQ(presses, 1) << "Enter on " << PathOf(f);
            EXPECT_EQ(engine::EventSystem::focusedObject(), f) << "Enter moved the focus off " << PathOf(f);
        };
        // One whole round: Tab until the focus comes back to where it started.
        engine::EventSystem::SetFocus(nullptr);
        Key(K::Next);
        GameObject* first = engine::EventSystem::focusedObject();
        ASSERT_NE(first, nullptr) << "the first key focuses nothing";
        visit(first);
        constexpr int kCap = 2000;
        int round = 0;
        // The focus already stands on first, so the body must run before the comparison. With five
        // objects the fifth Tab returns to first and round ends at 4; if the focus never returns,
        // round stops at kCap and the expectation below fails.
        do {
            Key(K::Next);
            visit(engine::EventSystem::focusedObject());
        } while (engine::EventSystem::focusedObject() != first && ++round < kCap);
        EXPECT_LT(round, kCap) << "Tab never comes back round";
        // Each missed target gets its own failure with its path, so one run lists all the
        // unreachable buttons of the window.
        for (GameObject* t : targets)
            if (!seen.count(t)) ADD_FAILURE() << "Tab never reaches " << PathOf(t);
    }
};

TEST_F(KeyboardReach, EveryLobbyWindowAndPopUp) {
    struct Case {
        const char* what;
        // Opens the window and gives its root.
        std::function<GameObject*(LobbyUIManager&)> open;
    };
    // Each opener returns the root that CheckWindow searches. For pop-ups that is the pop-up's own
    // object, so the lobby buttons behind it are not among the targets, though Tab must still come
    // back round.
    const Case cases[] = {
        {"the lobby itself", [](LobbyUIManager& ui) { return ui.gameObject(); }},
        {"currency shop",
         [](LobbyUIManager& ui) {
             ui.OpenWinShop(1);
             return ui.winShop->gameObject();
         }},
        {"item shop",
         [](LobbyUIManager& ui) {
             ui.OpenWinItemShop();
             return ui.winItemShop->gameObject();
         }},
        {"item inventory",
         [](LobbyUIManager& ui) {
             ui.OpenWinItemInven();
             return ui.winItemInven->gameObject();
         }},
        {"furniture shop",
         [](LobbyUIManager& ui) {
             ui.OpenWinFntShop();
             return ui.winFntShop->gameObject();
         }},
        {"furniture inventory",
         [](LobbyUIManager& ui) {
             ui.OpenWinFntInven();
             return ui.winFntInven->gameObject();
         }},
        {"panel shop",
         [](LobbyUIManager& ui) {
             // Without an argument the call is checked against winNewShop, while the currency shop
             // case passes 1 and is checked against winShop.
             ui.OpenWinShop();
             return ui.winNewShop->gameObject();
         }},
        {"stage window",
         [](LobbyUIManager& ui) {
             ui.OpenWinStageStart();
             return ui.winStage->gameObject();
         }},
        {"cat window",
         [](LobbyUIManager& ui) {
             ui.OpenWinCat();
             return ui.winCat->gameObject();
         }},
        {"furniture menu",
         [](LobbyUIManager& ui) -> GameObject* {
             // The menu needs a piece of furniture to act on. With none in the scene the case
             // returns null, which CheckWindow reports as a failure of this window.
             auto* fnt = engine::FindObjectOfType<Furniture>();
             if (!fnt) return nullptr;
             ui.OpenMenuSelectFnt(*fnt);
             return ui.menuSelectFnt->gameObject();
         }},
        {"comic list",
         [](LobbyUIManager& ui) {
             ui.TestOpenCut();
             return ui.winCut->gameObject();
         }},
        {"option window",
         [](LobbyUIManager& ui) {
             ui.OpenWinOption();
             return ui.winOption->gameObject();
         }},
        {"quit question",
         [](LobbyUIManager& ui) {
             ui.OpenPopUpAndroidQuit();
             return ui.popUpManager->popCfmFunc->gameObject();
         }},
        {"short of catnip",
         [](LobbyUIManager& ui) {
             ui.PopLackWindow(CostType::Catnip);
             return ui.popUpManager->popCfmFunc->gameObject();
         }},
        {"cat jelly full",
         [](LobbyUIManager& ui) {
             ui.PopCatJellyFull();
             return ui.popUpManager->popCfm->gameObject();
         }},
        {"a product to buy",
         [](LobbyUIManager& ui) {
             ui.PopItemProd(1, 1);
             return ui.popUpManager->popfunc->gameObject();
         }},
        {"a cat owned",
         [](LobbyUIManager& ui) {
             ui.PopHavingCatWindow(1);
             return ui.popUpManager->popCfmFunc->gameObject();
         }},
        {"a stored piece",
         [](LobbyUIManager& ui) {
             // The piece stored in kSave has 1 both as its instID and as its id, so this call
             // depends on that save entry staying there.
             ui.PopInvenFnt(1);
             return ui.popUpManager->popInvenFnt->gameObject();
         }},
        {"a piece in the shop",
         [](LobbyUIManager& ui) {
             ui.PopShopFnt(1);
             return ui.popUpManager->popShopFnt->gameObject();
         }},
    };
    for (const Case& c : cases) {
        // The lobby is booted again for every case, so no window, focus or spent currency carries
        // over. The pointer from an earlier case must not be kept, as the scene it belonged to has
        // been loaded anew.
        LobbyUIManager* ui = Lobby();
        ASSERT_NE(ui, nullptr) << c.what;
        CheckWindow(c.what, c.open(*ui));
    }
}

// A notice's one button is its window's main one: a single Enter confirms it, and once it is
// closed Enter is the lobby's again.
TEST_F(KeyboardReach, OneEnterConfirmsANotice) {
    LobbyUIManager* ui = Lobby();
    ASSERT_NE(ui, nullptr);
    WinPopUpCfm* cfm = ui->popUpManager->popCfm.get();
    ASSERT_NE(cfm, nullptr);
    ui->PopCatJellyFull();
    Step(40);
    ASSERT_TRUE(cfm->isShown());
    // With nothing focused, Enter has to find the window's default button by itself, which is what
    // this test is about.
    engine::EventSystem::SetFocus(nullptr);
    Key(K::Submit);
    EXPECT_FALSE(cfm->isShown());
    // A default focus left behind by the closed notice would make the next Enter press a button
    // nobody can see.
    EXPECT_EQ(engine::EventSystem::defaultFocus(), nullptr);
    Key(K::Next);
    EXPECT_NE(engine::EventSystem::focusedObject(), nullptr) << "the lobby's buttons take the focus again";
}

// A paused run's main button is Resume: the first Enter goes back to play.
TEST_F(KeyboardReach, OneEnterResumesAPausedRun) {
    // The stage is loaded from the lobby's state, so the save must be booted first even though the
    // lobby UI itself is not used here.
    ASSERT_NE(Lobby(), nullptr);
    UIManager* ui = ReadyStage();
    ASSERT_TRUE(ui && ui->winOption);
    Step(60);  // the cat templates
    Key(K::Start);
    GameManager* gm = engine::FindObjectOfType<GameManager>();
    // Checked before pausing, so that a run that never started is not mistaken for a fault in the
    // pause window or its button.
    ASSERT_EQ(gm->state(), GameManager::State::Game);
    ui->OpenWinOption();
    Step(20);
    ASSERT_EQ(gm->state(), GameManager::State::Pause);
    engine::EventSystem::SetFocus(nullptr);
    Key(K::Submit);
    // Both halves matter: the window could close and leave the run paused, or the run could go on
    // beneath an open window.
    EXPECT_FALSE(ui->winOption->isOpen());
    EXPECT_EQ(gm->state(), GameManager::State::Game);
}

// A stage's pause and result windows, the gacha and a comic, reached from the keyboard as the
// lobby's windows are.
TEST_F(KeyboardReach, StageGachaAndComicWindows) {
    struct Case {
        const char* what;
        // Opens the window from the lobby at rest and gives its root.
        std::function<GameObject*()> open;
    };
    // These openers take no argument, because most of them leave the lobby and look up the
    // managers of the scene they load. They capture the fixture to use its Step, Tap and
    // ReadyStage.
    const Case cases[] = {
        {"stage pause window",
         [&]() -> GameObject* {
             UIManager* ui = ReadyStage();
             if (!ui || !ui->winOption) return nullptr;
             Step(60);                           // the cat templates
             engine::Input::PressKey(K::Start);  // pausing wants a run under way
             Step(5);
             ui->OpenWinOption();
             return ui->winOption->gameObject();
         }},
        {"stage cleared",
         [&]() -> GameObject* {
             UIManager* ui = ReadyStage();
             if (!ui || !ui->winResult) return nullptr;
             // The result is raised directly on a stage that is only ready, so no run has to be
             // played to its end. The failed case does the same and shares the root winResult.
             ui->PopClear(1);
             return ui->winResult->gameObject();
         }},
        {"stage failed",
         [&]() -> GameObject* {
             UIManager* ui = ReadyStage();
             if (!ui || !ui->winResult) return nullptr;
             ui->PopGameOver();
             return ui->winResult->gameObject();
         }},
        {"gacha",
         [&]() -> GameObject* {
             if (!engine::SceneManager::LoadSceneNow("CatGacha")) return nullptr;
             Step(60);  // the curtain
             CatGachaManager* gacha = CatGachaManager::Instance();
             return gacha ? gacha->gameObject() : nullptr;
         }},
        {"comic",
         [&]() -> GameObject* {
             // The comic is reached by pressing through the menu, the list and its first entry,
             // with a wait after each so that the next button is there to be tapped. The viewer is
             // looked up only after the last tap.
             Tap("Canvas/LobbyUI/BtnMenuMain/Btns/BtnFolding");
             Step(40);
             Tap("Canvas/LobbyUI/BtnMenuMain/Btns/BtnWinCut");
             Step(30);
             Tap("Canvas/WinCut/scrollView/Grid/BtnCut1");
             Step(30);
             FourCutManager* viewer = engine::FindObjectOfType<FourCutManager>();
             return viewer ? viewer->gameObject() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Lobby(), nullptr) << c.what;
        // The opener runs as the argument, after Lobby() has succeeded, so each window starts from
        // a lobby at rest.
        CheckWindow(c.what, c.open());
    }
}

// The option window's colour-blind switch, Escape closing the window, and Space doing what the
// stage button does; the run it starts takes the setting.
TEST_F(KeyboardReach, LobbyKeysAndTheColourBlindSwitch) {
    LobbyUIManager* ui = Lobby();
    ASSERT_NE(ui, nullptr);
    ui->OpenWinOption();
    Step(40);
    GameObject* sw = ui->winOption->gameObject()->Find("Window/Panel/Rows/RowColorBlind/BtnColorBlind");
    ASSERT_NE(sw, nullptr);
    // kSave does not set isColorBlind, so the switch must start off. The tap below then proves a
    // change in both the saved value and the picture.
    EXPECT_TRUE(sw->Find("Off")->activeSelf());
    EXPECT_EQ(ui->winOption->btnClose->gameObject()->name(), "BtnClose") << "the close button stays first";
    Tap(PathOf(sw));
    EXPECT_TRUE(Saved()["isColorBlind"]);
    EXPECT_FALSE(sw->Find("Off")->activeSelf());

    // Space means nothing while a window covers the stage button; Escape closes the window.
    engine::Input::PressKey(K::Start);
    Step(10);
    EXPECT_FALSE(ui->winStage->isOpen());
    engine::Input::PressBack();
    Step(20);
    EXPECT_FALSE(ui->winOption->isOpen());
    // Back on a bare lobby could ask about quitting, so this makes sure the one press was used up
    // by closing the option window.
    EXPECT_FALSE(ui->isPop()) << "a closed window, not the quit question";

    // The same key that did nothing under the option window must now open the stage window.
    // Closing and reopening it afterwards shows that Escape leaves the key working.
    engine::Input::PressKey(K::Start);
    Step(40);
    ASSERT_TRUE(ui->winStage->isOpen());
    engine::Input::PressBack();
    Step(40);
    EXPECT_FALSE(ui->winStage->isOpen());
    engine::Input::PressKey(K::Start);
    Step(40);
    ASSERT_TRUE(ui->winStage->isOpen());
    engine::Input::PressKey(K::Start);  // the story stage
    GameManager* gm = nullptr;
    // The manager exists only once the stage scene is up, so it is looked up again after each step
    // and the loop waits for both the object and its Ready state.
    for (int i = 0; i < 900 && !(gm && gm->state() == GameManager::State::Ready); ++i) {
        Step();
        gm = engine::FindObjectOfType<GameManager>();
    }
    ASSERT_NE(gm, nullptr) << "Space in the stage window starts no stage";
    Step(60);  // the cat templates
    engine::Input::PressKey(K::Start);
    Step(5);
    EXPECT_EQ(gm->state(), GameManager::State::Game) << "Space starts the run";
    Step(60);  // the clock ticks
    UpPanelTimer* timer = engine::FindObjectOfType<UpPanelTimer>();
    ASSERT_TRUE(timer && timer->timeGage && timer->timeCue);
    // What carries the cue depends on the stage's target. An AreaBase stage shows its pips on the
    // area itself, while the others show them beside the timer's gauge, so only the matching place
    // is checked.
    if (timer->targetType != TargetType::AreaBase) {
        EXPECT_EQ(timer->timeGage->color(), StatePalette::Of(5, true)) << "a full gauge in the safe palette";
        EXPECT_TRUE(timer->timeCue->gameObject()->activeSelf()) << "and its pips";
    } else {
        Area* area = engine::FindObjectOfType<Area>();
        ASSERT_NE(area, nullptr);
        GameObject* pips = area->gameObject()->Find("Target/Cue");
        EXPECT_TRUE(pips && pips->activeSelf()) << "an area shows its pips";
    }
}

}  // namespace
