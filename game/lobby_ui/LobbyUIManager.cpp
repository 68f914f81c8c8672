/*
 * Connects the lobby's buttons and windows: it finds them in the scene, gives them actions that
 * lead back to its own methods, and passes the lobby's requests on to them. Init has to run first,
 * because LoadStep and InitStep fill the references that the other methods test for null.
 * Purchases of products go through a pop-up to DealManager, while upgrades go to it directly
 * inside a ProfileEdit. The selected piece of furniture is shared by the selection menu, the move
 * to the inventory and the upgrade.
 */
#include "game/lobby_ui/LobbyUIManager.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/SceneChanger.h"
#include "game/lobby/Furniture.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnEnterNewShop.h"
#include "game/lobby_ui/BtnGatcha.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/BtnWinFntShop.h"
#include "game/lobby_ui/BtnWinItemShop.h"
#include "game/lobby_ui/MainPanel.h"
#include "game/lobby_ui/MenuSelectFurniture.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinCat.h"
#include "game/lobby_ui/WinCut.h"
#include "game/lobby_ui/WinFntInven.h"
#include "game/lobby_ui/WinFntShop.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinItemShop.h"
#include "game/lobby_ui/WinNewShop.h"
#include "game/lobby_ui/WinShop.h"
#include "game/lobby_ui/WinStage.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/BtnAudioSwitch.h"
#include "game/stage_ui/BtnColorBlind.h"
#include "game/stage_ui/WinOption.h"

REGISTER_COMPONENT(LobbyUIManager, "LobbyUIManager")

void LobbyUIManager::Describe(engine::TypeBuilder<LobbyUIManager>&) {}

namespace {
// Text table numbers for the label set at the end of InitStep: Korean for nation code "ko",
// English for every other code.
constexpr int kTextLanguageKorean = 200;
constexpr int kTextLanguageEnglish = 201;

// The T of obj's scene, hidden ones included; null, quietly, when the scene has none.
template <class T>
T* FindInScene(const engine::GameObject& obj) {
    // Roots are searched in scene order and the first match wins, so with two of a kind the
    // earlier root decides. Dead roots are passed over.
    if (engine::Scene* scene = obj.scene())
        for (auto& root : scene->roots())
            if (root->alive())
                if (T* found = root->template GetComponentInChildren<T>(true)) return found;
    return nullptr;
}
}  // namespace

void LobbyUIManager::Init() {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(false);
    fade->OpenFade();
    // LoadStep has to come before InitStep, which wires the parts found here.
    LoadStep();
    InitStep();
    // Comes last, once InitStep has initialised the top panel that shows the numbers.
    EventManager::Instance()->UpdateUpPanel();
}

// Looks only below this object, apart from the pop-up manager. Windows can sit under other roots,
// so InitStep finds them with FindInScene.
void LobbyUIManager::LoadStep() {
    // The windows and the selection menu join the scene in later issues.
    mainPanel = gameObject()->GetComponentInChildren<MainPanel>(true);
    btnStage = gameObject()->GetComponentInChildren<BtnStage>(true);
    btnGatcha = gameObject()->GetComponentInChildren<BtnGatcha>(true);
    btnMenuMain = gameObject()->GetComponentInChildren<BtnMenuMain>(true);
    popUpManager = PopUpManager::Of(*gameObject());
    if (!popUpManager) engine::Log::Error("Can't Find PopUpManager");
}

void LobbyUIManager::InitStep() {
    if (popUpManager) popUpManager->Init();
    engine::Ref<LobbyUIManager> self(this);
    // Turns a member function into an action that a button or window can keep. The action holds a
    // Ref and does nothing once that is empty.
    auto bind = [self](void (LobbyUIManager::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    if (mainPanel)
        mainPanel->Init([self](int num) {
            if (self) self->OpenWinShop(num);
        });
    if (btnStage) btnStage->Init(bind(&LobbyUIManager::OpenWinStageStart));
    if (btnGatcha) btnGatcha->Init(bind(&LobbyUIManager::OpenGacha));
    winStage = FindInScene<WinStage>(*gameObject());
    if (winStage)
        winStage->Init(bind(&LobbyUIManager::StartingGame), bind(&LobbyUIManager::OpenWinCat),
                       bind(&LobbyUIManager::StartingEndless));
    winOption = FindInScene<WinOption>(*gameObject());
    if (winOption) {
        winOption->Init();
        // Hidden switches are included, since the option window may be closed at this point.
        for (BtnAudioSwitch* sw : winOption->gameObject()->GetComponentsInChildren<BtnAudioSwitch>(true))
            sw->Init();
        for (BtnColorBlind* sw : winOption->gameObject()->GetComponentsInChildren<BtnColorBlind>(true))
            sw->Init();
    }
    winCat = FindInScene<WinCat>(*gameObject());
    // This window takes the UI level here; SetUILevel below passes later changes to the menu,
    // stage and gacha buttons, not to it.
    if (winCat) winCat->Init(UserInfoManager::Instance()->uilevel(), bind(&LobbyUIManager::CloseCat));
    winShop = FindInScene<WinShop>(*gameObject());
    if (winShop) winShop->Init();
    winItemShop = FindInScene<WinItemShop>(*gameObject());
    if (winItemShop) winItemShop->Init(bind(&LobbyUIManager::CloseItemShop));
    winItemInven = FindInScene<WinItemInven>(*gameObject());
    if (winItemInven) winItemInven->Init(bind(&LobbyUIManager::CloseItemInven));
    winCut = FindInScene<WinCut>(*gameObject());
    if (winCut) winCut->Init();
    winNewShop = FindInScene<WinNewShop>(*gameObject());
    if (winNewShop) winNewShop->Init(bind(&LobbyUIManager::CloseNewShop));
    winFntInven = FindInScene<WinFntInven>(*gameObject());
    if (winFntInven) winFntInven->Init(bind(&LobbyUIManager::CloseFntInven));
    winFntShop = FindInScene<WinFntShop>(*gameObject());
    if (winFntShop) winFntShop->Init(bind(&LobbyUIManager::CloseFntShop));
    menuSelectFnt = FindInScene<MenuSelectFurniture>(*gameObject());
    if (menuSelectFnt) {
        engine::Ref<LobbyUIManager> me(this);
        // Like bind, but for methods of the LobbyManager. The manager is looked up at each press
        // instead of being held.
        auto lobby = [me](void (LobbyManager::*method)()) {
            return [me, method] {
                if (!me) return;
                if (LobbyManager* l = LobbyManager::Of(*me->gameObject())) (l->*method)();
            };
        };
        // The place of each action gives its meaning: open shop, open inventory, buy, confirm,
        // move to inventory, upgrade. Buying and confirming go straight to the LobbyManager.
        menuSelectFnt->Init(bind(&LobbyUIManager::OpenWinFntShop), bind(&LobbyUIManager::OpenWinFntInven),
                            lobby(&LobbyManager::TryBuyFnt), lobby(&LobbyManager::ConfirmPutOutFnt),
                            bind(&LobbyUIManager::MoveToFntInven), bind(&LobbyUIManager::UpgradeFnt));
    }
    if (btnMenuMain)
        btnMenuMain->Init(bind(&LobbyUIManager::FoldMainMenu), bind(&LobbyUIManager::OpenWinFntInven),
                          bind(&LobbyUIManager::OpenWinItemInven), bind(&LobbyUIManager::OpenWinCat),
                          bind(&LobbyUIManager::BackToDefalutState), bind(&LobbyUIManager::TestOpenCut),
                          bind(&LobbyUIManager::OpenWinOption));
    // The menu hands the shop buttons no action of their own.
    if (btnMenuMain) {
        if (auto* itemShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnWinItemShop>(true))
            itemShopBtn->Init(bind(&LobbyUIManager::OpenWinItemShop));
        if (auto* fntShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnWinFntShop>(true))
            fntShopBtn->Init(bind(&LobbyUIManager::OpenWinFntShop));
        // Leads to the OpenWinShop without a number, which opens WinNewShop; the one with a number
        // opens WinShop.
        if (auto* newShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnEnterNewShop>(true))
            newShopBtn->Init([self] {
                if (self) self->OpenWinShop();
            });
    }
    if (engine::GameObject* label = gameObject()->Find("Text"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(GameData::Instance()->GetNationLanguage(
                UserInfoManager::Instance()->nationCode() == "ko" ? kTextLanguageKorean
                                                                  : kTextLanguageEnglish));
}

// ---- UI level ----

void LobbyUIManager::SetUILevel(int uiLevel, bool isLevelUp) {
    if (!isLevelUp) {
        BaseSetUILevel(uiLevel);
        return;
    }
    // On a level-up to 3, level 2 is first set as already open and then level 3 is opened as new,
    // so only the last step carries new marks.
    BaseSetUILevel(uiLevel - 1);
    UILevelUp(uiLevel, true);
    // The profile is told last, after the buttons have taken the new level.
    UserInfoManager::Instance()->DoneUILevelUp();
}

void LobbyUIManager::BaseSetUILevel(int level) {
    if (btnMenuMain) btnMenuMain->SetUILevel(level);
    if (btnStage) btnStage->SetUILevel(level);
    if (btnGatcha) btnGatcha->SetUILevel(level);
}

void LobbyUIManager::UILevelUp(int level, bool isNew) {
    if (btnMenuMain) btnMenuMain->OpenUILevel(level, isNew);
    if (btnStage) btnStage->OpenUILevel(level, isNew);
    // The gacha button takes the level the same way on both paths, so isNew doesn't reach it.
    if (btnGatcha) btnGatcha->SetUILevel(level);
}

// ---- windows ----

void LobbyUIManager::OpenWinFntInven() {
    if (winFntInven) winFntInven->OpenWindow();
    // If the shop was open, its close action CloseFntShop runs here, rolling back the slot menu
    // and deselecting the piece before the lobby changes mode.
    if (winFntShop) winFntShop->CloseWindow();
    if (winItemInven) winItemInven->CloseWindow();
    if (btnMenuMain) btnMenuMain->UImodeOn();
    // Only the two furniture windows switch the lobby's mode; the item and cat windows leave it as
    // it is.
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchUIMode();
}

// Mirrors OpenWinFntInven with the two furniture windows swapped, so a change to one usually
// belongs in the other.
void LobbyUIManager::OpenWinFntShop() {
    if (winFntShop) winFntShop->OpenWindow();
    if (winFntInven) winFntInven->CloseWindow();
    if (winItemInven) winItemInven->CloseWindow();
    if (btnMenuMain) btnMenuMain->UImodeOn();
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchUIMode();
}

void LobbyUIManager::OpenWinItemInven() {
    if (winItemShop) winItemShop->CloseWindow();
    if (winItemInven) winItemInven->OpenWindow();
    if (winFntInven) winFntInven->CloseWindow();
    if (winFntShop) winFntShop->CloseWindow();
    CloseMenuSelectFnt();
    // The menu only folds here, whereas the furniture windows slide it out with UImodeOn.
    if (btnMenuMain) btnMenuMain->Folding();
}

void LobbyUIManager::OpenWinItemShop() {
    if (winItemInven) winItemInven->CloseWindow();
    if (winItemShop) winItemShop->OpenWindow();
    if (winFntInven) winFntInven->CloseWindow();
    if (winFntShop) winFntShop->CloseWindow();
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
}

void LobbyUIManager::OpenWinCat() {
    if (winCat) {
        // The list is brought up to date before the window shows.
        winCat->ShowOwnedCats();
        winCat->OpenWindow();
    }
    if (winFntInven) winFntInven->CloseWindow();
    if (winFntShop) winFntShop->CloseWindow();
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
    // CloseCat brings the stage button back. If the open menu has already sent it off the screen,
    // IntoCanvas ignores this repeat.
    if (btnStage) btnStage->IntoCanvas(false);
}

void LobbyUIManager::OpenWinOption() {
    if (winOption) winOption->OpenWindow();
}

void LobbyUIManager::OpenWinShop() {
    if (winItemInven) winItemInven->CloseWindow();
    if (winItemShop) winItemShop->CloseWindow();
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
    if (winNewShop)
        winNewShop->OpenWindow();
    else
        engine::Log::Error("Can't Find WinNewShop");
}

void LobbyUIManager::OpenWinShop(int num) {
    engine::Log::Info(std::to_string(num));
    // A window that wasn't in the scene during InitStep gets a second lookup here.
    if (!winShop) winShop = FindInScene<WinShop>(*gameObject());
    if (winShop)
        winShop->OpenWindow(num);
    else
        engine::Log::Error("Can't Find WinShop");
}

// Asks the player before running buy. The pop-up manager is searched for at each call, so this
// also works before LoadStep has filled popUpManager; with none in the scene, the purchase runs
// unasked.
void LobbyUIManager::PopShopProd(int costID, int rewardID, std::function<void()> buy) {
    if (PopUpManager* popUps = FindInScene<PopUpManager>(*gameObject()))
        popUps->OpenPopFunc(costID, rewardID, std::move(buy));
    else if (buy)
        buy();
}

void LobbyUIManager::PopItemProd(int costID, int rewardID) {
    engine::Ref<LobbyUIManager> self(this);
    // The IDs are copied into the action because it can run after this call has returned, when the
    // player confirms.
    auto buy = [self, costID, rewardID] {
        if (!self) return;
        LobbyManager* lobby = LobbyManager::Of(*self->gameObject());
        // Runs inside the deal's edit, so the inventory window learns of the items in the same
        // action that pays for them.
        DealManager::RequestDeal(lobby, costID, rewardID, [self, rewardID] {
            const DataRewardRow* reward = GameData::Instance()->dataReward.FindID(rewardID);
            if (self && reward && self->winItemInven)
                self->winItemInven->AddItem(reward->Value1(), reward->Value2());
        });
    };
    PopShopProd(costID, rewardID, std::move(buy));
}

void LobbyUIManager::ShowPreviewItem(int id) {
    if (winItemInven) winItemInven->StageingItem(id);
}

void LobbyUIManager::ActiveCatBtn(int id) {
    if (winCat) winCat->ActiveCatBtn(id);
}

// Besides the cat's own button this marks the main menu, so a new cat is noticed while the cat
// window is closed.
void LobbyUIManager::NewActiveCatBtn(int id) {
    if (winCat) winCat->NewActiveCatBtn(id);
    if (btnMenuMain) btnMenuMain->NewCatBtn();
}

void LobbyUIManager::OrganizeCatList() {
    if (winCat) winCat->EditLinelst();
}

void LobbyUIManager::TestOpenCut() {
    if (winCut)
        winCut->OpenWindow();
    else
        engine::Log::Error("Can't Find WinCut");
}

void LobbyUIManager::OpenGacha() {
    // The fade is optional: without a FadeCar the scene changes with no transition.
    if (FadeCar* fade = FadeCar::Instance()) {
        fade->Init(false);
        fade->CloseFade();
    }
    SceneChanger::ChangeScene("CatGacha");
}

void LobbyUIManager::OpenWinStageStart() {
    if (winStage)
        winStage->OpenWin();
    else
        engine::Log::Error("Can't Find WinStage");
}

namespace {
// The cats of the line-up follow the head cat into the run.
void TakeLineUp(const WinCat* winCat) {
    std::vector<int>& cats = GameData::Instance()->inGameCatLst;
    // Replaces the whole list, so cats from an earlier run don't stay in it. Without a cat window
    // the line-up is empty.
    cats = winCat ? winCat->GetCatIDLst() : std::vector<int>{};
    for (int id : cats) engine::Log::Info(std::to_string(id));
}
}  // namespace

void LobbyUIManager::StartingGame() {
    // Has to come before the start call, which leads out of the lobby and its cat window.
    TakeLineUp(winCat.get());
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->StartPracticeMode();
}

void LobbyUIManager::StartingEndless() {
    TakeLineUp(winCat.get());
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->StartRandomMode();
}

// Runs whenever an open furniture inventory closes, by its own button or because another window
// replaced it. The selection ends with it.
void LobbyUIManager::CloseFntInven() {
    if (menuSelectFnt) menuSelectFnt->RollBackOpenBase();
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->DeselectFnt();
}

void LobbyUIManager::CloseFntShop() {
    if (menuSelectFnt) menuSelectFnt->RollBackOpenBase();
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->DeselectFnt();
}

// The stage button left when the menu unfolded; this brings it back and does nothing if it is
// already in.
void LobbyUIManager::CloseItemShop() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::CloseItemInven() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::CloseNewShop() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::CloseCat() {
    if (btnStage) btnStage->IntoCanvas(true);
}

// A folded menu is about to open, so isFold true becomes IntoCanvas(false) and the button leaves;
// isFold false brings it back.
void LobbyUIManager::FoldMainMenu() {
    // Runs before the fold toggles: the stage button leaves while the menu is open.
    if (btnStage && btnMenuMain) btnStage->IntoCanvas(!btnMenuMain->isFold());
}

void LobbyUIManager::BackToDefalutState() {
    // The mode changes first, so the close actions below, which deselect through the lobby, run
    // with the lobby already out of furniture mode.
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchLobbyMode();
    CloseMenuSelectFnt();
    if (winFntInven) winFntInven->CloseWindow();
    if (winFntShop) winFntShop->CloseWindow();
    if (winItemInven) winItemInven->CloseWindow();
}

// ---- requests from the lobby ----

engine::Vector3 LobbyUIManager::GetVector() const {
    if (!btnMenuMain) return {};
    // The fold button's point is flat, so z is filled with 0.
    const engine::Vector2 p = btnMenuMain->btnPos();
    return {p.x, p.y, 0};
}

bool LobbyUIManager::isPop() const {
    return popUpManager && popUpManager->isPop;
}

void LobbyUIManager::ClosePopUp() {
    if (popUpManager) popUpManager->CloseWindowPopUp();
}

void LobbyUIManager::OpenPopUpAndroidQuit() {
    if (popUpManager)
        popUpManager->OpenPopCheckFunc(CfmFuncType::AndroidQuit, [] { engine::Platform::Quit(); });
}

// Returns true when the back action was used up here, and false when there was nothing to close,
// which leaves the next step to the caller.
bool LobbyUIManager::CloseTopWindow() {
    // Every window closes by a "BtnClose"; the one a tap can reach belongs to the top window.
    for (engine::GameObject* g : engine::EventSystem::Focusable())
        if (g->name() == "BtnClose") return engine::EventSystem::Press(g);
    // The furniture mode has no window of its own to close: back leaves it, as its off button does.
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject());
        lobby && lobby->curState == LobbyManager::State::UImode) {
        BackToDefalutState();
        return true;
    }
    return false;
}

void LobbyUIManager::PressStart() {
    // An open stage window takes the press, and the return holds even when it has no start button,
    // so the lobby's button underneath is never pressed instead. Both presses go through the
    // EventSystem.
    if (winStage && winStage->isOpen()) {
        if (winStage->btnStageStart) engine::EventSystem::Press(winStage->btnStageStart->gameObject());
        return;
    }
    if (btnStage && btnStage->button) engine::EventSystem::Press(btnStage->button->gameObject());
}

void LobbyUIManager::PopLackWindow(CostType costType) {
    engine::Ref<LobbyUIManager> self(this);
    // Builds the action that opens WinShop at a number: 2 for bells, 1 for catnip and 0 for cat
    // jelly.
    auto shop = [self](int num) {
        return [self, num] {
            if (self) self->OpenWinShop(num);
        };
    };
    if (!popUpManager) {
        engine::Log::Error("Can't Find PopUpManager");
    } else if (costType == CostType::Bell) {
        popUpManager->OpenPopCheckFunc(CfmFuncType::LackOfBell, shop(2));
    } else if (costType == CostType::Catnip) {
        popUpManager->OpenPopCheckFunc(CfmFuncType::LackOfCatnip, shop(1));
    } else if (costType == CostType::CatJelly) {
        popUpManager->OpenPopCheckFunc(CfmFuncType::LackOfCatJelly, shop(0));
    } else {
        engine::Log::Error("No Lack Window");
    }
    // A furniture pop-up that asked for the payment would hide the question.
    if (popUpManager) popUpManager->ClosePopWinInvenFnt();
    // Runs for every cost type, so the furniture windows are closed and the lobby is back in its
    // normal mode behind the question.
    BackToDefalutState();
    // BackToDefalutState doesn't bring the menu back itself, so the slide from UImodeOn is undone
    // here.
    if (btnMenuMain) btnMenuMain->UImodeOff();
}

void LobbyUIManager::PopCatJellyFull() {
    if (popUpManager) popUpManager->OpenPopCfm(CfmType::FullCatJelly);
}

void LobbyUIManager::ShowCatJellyTime(std::optional<float> time) {
    if (mainPanel) mainPanel->ShowCatJellyTime(time);
}

void LobbyUIManager::PopCatWindow(int id, int archiveType, int archiveValue) {
    if (!popUpManager) return;
    // Keeps the number inside the range that the two casts below can map.
    if (archiveType < 1 || archiveType > 8) {
        engine::Log::Error("No Archive Window " + std::to_string(archiveType));
        return;
    }
    // Both enums follow the archive types at fixed offsets: type 1 becomes CfmFuncType 5 and
    // ConditionType 6, type 8 becomes 12 and 13. Reordering either enum breaks this mapping.
    const auto type = static_cast<CfmFuncType>(archiveType + 4);
    const auto kind = static_cast<ConditionType>(archiveType + 5);
    const bool isOpen = UserInfoManager::Instance()->CheckCondition(kind, archiveValue);
    engine::Log::Info(std::string("isOpen  ;  ") + (isOpen ? "True" : "False"));
    popUpManager->OpenPopCheckFuncArchive(
        type,
        [id] {
            if (FadeCar* fade = FadeCar::Instance()) {
                fade->Init(false);
                fade->CloseFade();
            }
            // Set before the scene change. It keeps the full number, while the profile gets the
            // remainder: 90012 is stored as cat 12.
            GameData::Instance()->catGachaID = id;
            UserInfoManager::Instance()->AddCatIDs(id % 90000);
            SceneChanger::ChangeScene("CatGacha");
        },
        isOpen, archiveValue, id);
}

// The pop-up's action makes this cat the leader through the LobbyManager, looked up when the
// player answers.
void LobbyUIManager::PopHavingCatWindow(int catID) {
    if (!popUpManager) return;
    engine::Ref<LobbyUIManager> self(this);
    popUpManager->OpenPopHaveCat(
        CfmFuncType::HaveCatNChangeLeader,
        [self, catID] {
            if (!self) return;
            if (LobbyManager* lobby = LobbyManager::Of(*self->gameObject())) lobby->SwichCats(catID);
        },
        catID);
}

void LobbyUIManager::PopCatInfo(int) {
    if (popUpManager) popUpManager->OpenPopWinCat();
}

bool LobbyUIManager::PopUpQueuePop() {
    if (!popUpManager) return false;
    // Read before the pop, which may empty the queue: with one entry waiting the result is still
    // true.
    const bool had = !GameData::Instance()->popUpQueue.empty();
    popUpManager->PopUpQueuePop();
    return had;
}

// Marks both the shop's entry and the main menu, so the new piece shows even with the shop closed.
void LobbyUIManager::NewFntBtn(int id) {
    if (winFntShop) winFntShop->NewShowBtnFntShop(id);
    if (btnMenuMain) btnMenuMain->NewFntBtn();
}

// ---- furniture ----

namespace {
// The upgrade price of a grade: one cost column per grade, 1 to 6; 0 outside them.
int UpgradeCostOf(const DataFurnitureRow& row, int grade) {
    // Grade 3 reads costs[2], the third column. Both upgrade paths treat a 0 as having no price
    // and stop.
    const int costs[] = {row.UpgradeCostID1(), row.UpgradeCostID2(), row.UpgradeCostID3(),
                         row.UpgradeCostID4(), row.UpgradeCostID5(), row.UpgradeCostID6()};
    return grade >= 1 && grade <= 6 ? costs[grade - 1] : 0;
}
// Used for the question and for the payment alike, so the player gets the reward that was shown.
constexpr int kSellReward = 9001;
}  // namespace

Furniture* LobbyUIManager::selectedFnt() const {
    return _selectedFnt.get();
}

void LobbyUIManager::DeselectFnt() {
    // The highlight has to go while the piece is still known; afterwards there is no reference
    // left to reach it.
    if (_selectedFnt) _selectedFnt->SelectOn(false);
    _selectedFnt = nullptr;
}

// Hides the menu but keeps _selectedFnt; DeselectFnt is what drops the selection.
void LobbyUIManager::CloseMenuSelectFnt() {
    if (menuSelectFnt) menuSelectFnt->CloseAll();
}

void LobbyUIManager::OpenMenuSelectFnt(Furniture& fnt) {
    // Stored even without a selection menu, because the upgrade and the move to the inventory work
    // from it.
    _selectedFnt = &fnt;
    if (!menuSelectFnt) return;
    const bool shopOpen = winFntShop && winFntShop->isOpen();
    const bool invenOpen = winFntInven && winFntInven->isOpen();
    // An ID of 0 is an empty slot. A slot with a piece gets its full menu, unless the shop is
    // open, in which case the menu only moves to it.
    if (fnt.ID() != 0) {
        if (!shopOpen)
            menuSelectFnt->OpenFurniture(fnt);
        else
            menuSelectFnt->SetTargetTrans(fnt);
    } else if (shopOpen || invenOpen) {
        // A window is open: the slot waits for a piece from it, with no buttons of its own yet.
        menuSelectFnt->CloseButtons();
        menuSelectFnt->isMenuOn = true;
        menuSelectFnt->SetTargetTrans(fnt);
    } else {
        // An empty slot with both furniture windows closed gets the base menu.
        menuSelectFnt->OpenBase(fnt);
    }
}

void LobbyUIManager::OpenCfmStepMenuSelectFnt() {
    if (menuSelectFnt) menuSelectFnt->ShowCfmBtn();
}

void LobbyUIManager::OpenBuyStepMenuSelectFnt(int id) {
    if (menuSelectFnt) menuSelectFnt->ShowBuyBtn(id);
}

void LobbyUIManager::MoveToFntInven() {
    Furniture* fnt = _selectedFnt.get();
    // An empty slot has nothing to move, so the selection and its menu stay as they are.
    if (!fnt || fnt->ID() == 0) return;
    const FurnitureInfo* found = UserInfoManager::Instance()->FindFntInfoInFieldByInstID(fnt->instID());
    if (!found) return;
    // A copy: the record moves inside the profile, and the inventory keeps no slot.
    FurnitureInfo record = *found;
    record.mapNum = 0;
    record.sectorNum = 0;
    // The inventory's button is made from the copy, so it doesn't depend on what the lobby's move
    // does to the original record.
    if (winFntInven) winFntInven->AddBtns(record);
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->MoveToFntInven(*fnt);
    // Cleared so that a later upgrade or move doesn't act on the slot just emptied.
    _selectedFnt = nullptr;
    CloseMenuSelectFnt();
}

void LobbyUIManager::UpgradeFnt() {
    Furniture* fnt = _selectedFnt.get();
    if (!fnt) {
        engine::Log::Info("NoselectFnt");
        return;
    }
    UserInfoManager* profile = UserInfoManager::Instance();
    // Three answers are possible: no value for an unknown piece, true at the highest grade, false
    // when it can still rise.
    const std::optional<bool> isMax = profile->IsMaxGradeFnt(fnt->instID());
    if (!isMax) {
        engine::Log::Error("No Furniture!");
        return;
    }
    if (*isMax) {
        if (popUpManager) popUpManager->OpenPopCfm(CfmType::MaxGradeFnt);
        return;
    }
    const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(fnt->ID());
    // A missing table row and a grade outside 1 to 6 both give 0 and end in the error below.
    const int cost = row ? UpgradeCostOf(*row, fnt->grade()) : 0;
    if (cost == 0) {
        engine::Log::Error("errNocost");
        return;
    }
    // Price and grade are one edit: a grade the profile refuses takes the price back.
    ProfileEdit edit;
    engine::Ref<Furniture> target(fnt);
    engine::Ref<LobbyUIManager> me(this);
    // edit is captured by reference, so this callback must run before RequestDeal returns; storing
    // it for later would leave it pointing at a dead local.
    DealManager::RequestDeal(LobbyManager::Of(*gameObject()), cost, [target, me, &edit] {
        if (!target || !target->UpgradeFnt()) {
            edit.Cancel();
            return;
        }
        EventManager::Instance()->UpdateUpPanel();
        // The menu's price moves on to the next grade.
        if (me && me->menuSelectFnt && me->_selectedFnt.get() == target.get())
            me->menuSelectFnt->OpenFurniture(*target);
    });
}

// The same upgrade for a piece lying in the inventory. There is no Furniture object to ask, so
// everything goes by instID and the profile's record.
void LobbyUIManager::UpgradeFntBtn(int instID) {
    UserInfoManager* profile = UserInfoManager::Instance();
    const std::optional<bool> isMax = profile->IsMaxGradeFnt(instID);
    if (!isMax) return;
    if (*isMax) {
        if (popUpManager) popUpManager->OpenPopCfm(CfmType::MaxGradeFnt);
        return;
    }
    const FurnitureInfo* record = profile->FindFntInfoInInvenByInstID(instID);
    const DataFurnitureRow* row = record ? GameData::Instance()->dataFurniture.FindID(record->id) : nullptr;
    const int cost = row ? UpgradeCostOf(*row, record->grade) : 0;
    if (cost == 0) {
        engine::Log::Error("errNocost");
        return;
    }
    ProfileEdit edit;
    engine::Ref<LobbyUIManager> me(this);
    DealManager::RequestDeal(LobbyManager::Of(*gameObject()), cost, [me, instID, &edit] {
        UserInfoManager* p = UserInfoManager::Instance();
        const FurnitureInfo* before = p->FindFntInfoInInvenByInstID(instID);
        // The upgrade returns the grade afterwards, so an equal number means it was refused: 2
        // before and 2 after cancels the edit, while 3 keeps it.
        const int grade = before ? before->grade : 0;
        if (p->UpgradeFntInfoInInven(instID) == grade) {
            edit.Cancel();
            return;
        }
        if (me && me->winFntInven) me->winFntInven->UpdateBtnFntInfo(instID);
    });
    // Runs whether or not the deal went through, so the button always shows the grade now in the
    // profile.
    if (winFntInven) winFntInven->UpdateBtnFntInfo(instID);
}

void LobbyUIManager::SellFnt(int instID) {
    if (!popUpManager) return;
    engine::Ref<LobbyUIManager> me(this);
    popUpManager->OpenPopFunc(kSellReward, [me, instID] {
        if (!me) return;
        // Taking the piece and paying for it are one save.
        ProfileEdit edit;
        UserInfoManager* profile = UserInfoManager::Instance();
        // The piece may have left the inventory before the player answers; without this check the
        // reward would be paid for nothing.
        if (!profile->FindFntInfoInInvenByInstID(instID)) return;
        if (me->winFntInven) me->winFntInven->RemoveBtns(instID);
        profile->RemoveInvenFnt(instID);
        DealManager::EarnReward(kSellReward);
        // The payment changes the currencies, so the top panel is redrawn after it.
        EventManager::Instance()->UpdateUpPanel();
        if (me->popUpManager) me->popUpManager->ClosePopWinInvenFnt();
    });
}

void LobbyUIManager::RemoveFntInvenBtn(int btnInstID) {
    if (winFntInven) {
        winFntInven->RemoveBtns(btnInstID);
        if (!winFntInven->isNoBtns()) winFntInven->CloseWindow();
    }
    CloseMenuSelectFnt();
}

void LobbyUIManager::PopInvenFnt(int instID) {
    if (popUpManager) popUpManager->OpenPopWinInvenFnt(instID);
}

void LobbyUIManager::PopShopFnt(int id) {
    if (popUpManager) popUpManager->OpenPopWinShopFnt(id);
}

void LobbyUIManager::ShowFntShopBtn(int id) {
    if (winFntShop) winFntShop->ShowBtnFntShop(id);
}

// Passes on to the inventory window's refresh; nothing is paid or added here.
void LobbyUIManager::BuyInvenFnt() {
    if (winFntInven) winFntInven->UpdateBtnFntInfos();
}

void LobbyUIManager::PopUpConfirm() {
    engine::Log::Info("this is confirm");
}
