#include "game/lobby_ui/LobbyUIManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyPending.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/BtnWinItemShop.h"
#include "game/lobby_ui/MainPanel.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinItemShop.h"
#include "game/lobby_ui/WinShop.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(LobbyUIManager, "LobbyUIManager")

void LobbyUIManager::Describe(engine::TypeBuilder<LobbyUIManager>&) {}

namespace {
constexpr int kTextLanguageKorean = 200;
constexpr int kTextLanguageEnglish = 201;

// The T of obj's scene, hidden ones included; null, quietly, when the scene has none.
template <class T>
T* FindInScene(const engine::GameObject& obj) {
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
    LoadStep();
    InitStep();
    EventManager::Instance()->UpdateUpPanel();
}

void LobbyUIManager::LoadStep() {
    // The windows, the selection menu and the pop-up manager join the scene in later issues.
    mainPanel = gameObject()->GetComponentInChildren<MainPanel>(true);
    btnStage = gameObject()->GetComponentInChildren<BtnStage>(true);
    btnMenuMain = gameObject()->GetComponentInChildren<BtnMenuMain>(true);
}

void LobbyUIManager::InitStep() {
    engine::Ref<LobbyUIManager> self(this);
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
    winShop = FindInScene<WinShop>(*gameObject());
    if (winShop) winShop->Init();
    winItemShop = FindInScene<WinItemShop>(*gameObject());
    if (winItemShop) winItemShop->Init(bind(&LobbyUIManager::CloseItemShop));
    winItemInven = FindInScene<WinItemInven>(*gameObject());
    if (winItemInven) winItemInven->Init(bind(&LobbyUIManager::CloseItemInven));
    if (btnMenuMain)
        btnMenuMain->Init(bind(&LobbyUIManager::FoldMainMenu), bind(&LobbyUIManager::OpenWinFntInven),
                          bind(&LobbyUIManager::OpenWinItemInven), bind(&LobbyUIManager::OpenWinCat),
                          bind(&LobbyUIManager::BackToDefalutState), bind(&LobbyUIManager::TestOpenCut),
                          bind(&LobbyUIManager::OpenWinOption));
    // The menu hands the item shop button no action of its own.
    if (btnMenuMain)
        if (auto* itemShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnWinItemShop>(true))
            itemShopBtn->Init(bind(&LobbyUIManager::OpenWinItemShop));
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
    BaseSetUILevel(uiLevel - 1);
    UILevelUp(uiLevel, true);
    UserInfoManager::Instance()->DoneUILevelUp();
}

void LobbyUIManager::BaseSetUILevel(int level) {
    if (btnMenuMain) btnMenuMain->SetUILevel(level);
    if (btnStage) btnStage->SetUILevel(level);
}

void LobbyUIManager::UILevelUp(int level, bool isNew) {
    if (btnMenuMain) btnMenuMain->OpenUILevel(level, isNew);
    if (btnStage) btnStage->OpenUILevel(level, isNew);
}

// ---- windows ----

void LobbyUIManager::OpenWinFntInven() {
    LobbyPending::Windows::Open("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    if (winItemInven) winItemInven->CloseWindow();
    if (btnMenuMain) btnMenuMain->UImodeOn();
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchUIMode();
}

void LobbyUIManager::OpenWinFntShop() {
    LobbyPending::Windows::Open("WinFntShop");
    LobbyPending::Windows::Close("WinFntInven");
    if (winItemInven) winItemInven->CloseWindow();
    if (btnMenuMain) btnMenuMain->UImodeOn();
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchUIMode();
}

void LobbyUIManager::OpenWinItemInven() {
    if (winItemShop) winItemShop->CloseWindow();
    if (winItemInven) winItemInven->OpenWindow();
    LobbyPending::Windows::Close("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
}

void LobbyUIManager::OpenWinItemShop() {
    if (winItemInven) winItemInven->CloseWindow();
    if (winItemShop) winItemShop->OpenWindow();
    LobbyPending::Windows::Close("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
}

void LobbyUIManager::OpenWinCat() {
    LobbyPending::Windows::Open("WinCat");
    LobbyPending::Windows::Close("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
    if (btnStage) btnStage->IntoCanvas(false);
}

void LobbyUIManager::OpenWinOption() {
    LobbyPending::Windows::Open("WinOption");
}

void LobbyUIManager::OpenWinShop() {
    OpenWinShop(-1);
}

void LobbyUIManager::OpenWinShop(int num) {
    engine::Log::Info(std::to_string(num));
    if (!winShop) winShop = FindInScene<WinShop>(*gameObject());
    if (winShop)
        winShop->OpenWindow(num);
    else
        engine::Log::Error("Can't Find WinShop");
}

void LobbyUIManager::PopShopProd(int costID, int rewardID, std::function<void()> buy) {
    if (PopUpManager* popUps = FindInScene<PopUpManager>(*gameObject()))
        popUps->OpenPopFunc(costID, rewardID, std::move(buy));
    else if (buy)
        buy();
}

void LobbyUIManager::PopItemProd(int costID, int rewardID) {
    engine::Ref<LobbyUIManager> self(this);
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

void LobbyUIManager::TestOpenCut() {
    LobbyPending::Windows::Open("WinCut");
}

void LobbyUIManager::OpenWinStageStart() {
    // The stage window arrives later; until then the button starts the endless mode at every level.
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->StartRandomMode();
}

void LobbyUIManager::StartingGame() {
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->StartRandomMode();
}

void LobbyUIManager::CloseFntInven() {
    LobbyPending::Windows::Close("WinFntInven");
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->DeselectFnt();
}

void LobbyUIManager::CloseFntShop() {
    LobbyPending::Windows::Close("WinFntShop");
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->DeselectFnt();
}

void LobbyUIManager::CloseItemShop() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::CloseItemInven() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::CloseCat() {
    if (btnStage) btnStage->IntoCanvas(true);
}

void LobbyUIManager::FoldMainMenu() {
    // Runs before the fold toggles: the stage button leaves while the menu is open.
    if (btnStage && btnMenuMain) btnStage->IntoCanvas(!btnMenuMain->isFold());
}

void LobbyUIManager::BackToDefalutState() {
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->SwitchLobbyMode();
    CloseMenuSelectFnt();
    LobbyPending::Windows::Close("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    if (winItemInven) winItemInven->CloseWindow();
}

// ---- requests from the lobby ----

engine::Vector3 LobbyUIManager::GetVector() const {
    if (!btnMenuMain) return {};
    const engine::Vector2 p = btnMenuMain->btnPos();
    return {p.x, p.y, 0};
}

bool LobbyUIManager::isPop() const {
    return LobbyPending::PopUps::isPop();
}

void LobbyUIManager::ClosePopUp() {
    LobbyPending::PopUps::CloseWindowPopUp();
}

void LobbyUIManager::OpenPopUpAndroidQuit() {
    LobbyPending::PopUps::OpenPopUpAndroidQuit();
}

void LobbyUIManager::PopLackWindow(CostType costType) {
    if (costType == CostType::Bell || costType == CostType::Catnip || costType == CostType::CatJelly) {
        // The lack question's button opens the currency shop on the missing currency's tab.
        PopUpManager* popUps = FindInScene<PopUpManager>(*gameObject());
        if (popUps) {
            const int tab = costType == CostType::CatJelly ? 0 : costType == CostType::Catnip ? 1 : 2;
            const CfmFuncType type = tab == 0   ? CfmFuncType::LackOfCatJelly
                                     : tab == 1 ? CfmFuncType::LackOfCatnip
                                                : CfmFuncType::LackOfBell;
            engine::Ref<LobbyUIManager> self(this);
            popUps->OpenPopCheckFunc(type, [self, tab] {
                if (self) self->OpenWinShop(tab);
            });
        } else {
            LobbyPending::PopUps::PopLack();
        }
    } else
        engine::Log::Error("No Lack Window");
    BackToDefalutState();
    if (btnMenuMain) btnMenuMain->UImodeOff();
}

void LobbyUIManager::PopCatJellyFull() {
    LobbyPending::PopUps::PopCatJellyFull();
}

void LobbyUIManager::ShowCatJellyTime(std::optional<float> time) {
    if (mainPanel) mainPanel->ShowCatJellyTime(time);
}

void LobbyUIManager::PopCatWindow(int, int, int) {
    LobbyPending::PopUps::PopCatWindow();
}

void LobbyUIManager::PopHavingCatWindow(int) {
    LobbyPending::PopUps::PopHavingCatWindow();
}

void LobbyUIManager::NewFntBtn(int id) {
    LobbyPending::Furniture::NewFntBtn(id);
    if (btnMenuMain) btnMenuMain->NewFntBtn();
}

void LobbyUIManager::DeselectFnt() {}

void LobbyUIManager::CloseMenuSelectFnt() {}

void LobbyUIManager::PopUpConfirm() {
    engine::Log::Info("this is confirm");
}
