#include "game/lobby_ui/LobbyUIManager.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/SceneChanger.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyPending.h"
#include "game/lobby_ui/BtnEnterNewShop.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/BtnWinItemShop.h"
#include "game/lobby_ui/MainPanel.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinCut.h"
#include "game/lobby_ui/WinCat.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinItemShop.h"
#include "game/lobby_ui/WinNewShop.h"
#include "game/lobby_ui/WinShop.h"
#include "game/lobby_ui/WinStage.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/BtnAudioSwitch.h"
#include "game/stage_ui/WinOption.h"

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
    // The windows and the selection menu join the scene in later issues.
    mainPanel = gameObject()->GetComponentInChildren<MainPanel>(true);
    btnStage = gameObject()->GetComponentInChildren<BtnStage>(true);
    btnMenuMain = gameObject()->GetComponentInChildren<BtnMenuMain>(true);
    popUpManager = PopUpManager::Of(*gameObject());
    if (!popUpManager) engine::Log::Error("Can't Find PopUpManager");
}

void LobbyUIManager::InitStep() {
    if (popUpManager) popUpManager->Init();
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
    winStage = FindInScene<WinStage>(*gameObject());
    if (winStage)
        winStage->Init(bind(&LobbyUIManager::StartingGame), bind(&LobbyUIManager::OpenWinCat),
                       bind(&LobbyUIManager::StartingEndless));
    winOption = FindInScene<WinOption>(*gameObject());
    if (winOption) {
        winOption->Init();
        for (BtnAudioSwitch* sw : winOption->gameObject()->GetComponentsInChildren<BtnAudioSwitch>(true))
            sw->Init();
    }
    winCat = FindInScene<WinCat>(*gameObject());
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
    if (btnMenuMain)
        btnMenuMain->Init(bind(&LobbyUIManager::FoldMainMenu), bind(&LobbyUIManager::OpenWinFntInven),
                          bind(&LobbyUIManager::OpenWinItemInven), bind(&LobbyUIManager::OpenWinCat),
                          bind(&LobbyUIManager::BackToDefalutState), bind(&LobbyUIManager::TestOpenCut),
                          bind(&LobbyUIManager::OpenWinOption));
    // The menu hands the item shop button no action of its own.
    if (btnMenuMain)
        if (auto* itemShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnWinItemShop>(true))
            itemShopBtn->Init(bind(&LobbyUIManager::OpenWinItemShop));
    if (btnMenuMain)
        if (auto* newShopBtn = btnMenuMain->gameObject()->GetComponentInChildren<BtnEnterNewShop>(true))
            newShopBtn->Init([self] {
                if (self) self->OpenWinShop();
            });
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
    if (winCat) {
        winCat->ShowOwnedCats();
        winCat->OpenWindow();
    }
    LobbyPending::Windows::Close("WinFntInven");
    LobbyPending::Windows::Close("WinFntShop");
    CloseMenuSelectFnt();
    if (btnMenuMain) btnMenuMain->Folding();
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

void LobbyUIManager::ActiveCatBtn(int id) {
    if (winCat) winCat->ActiveCatBtn(id);
}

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
    cats = winCat ? winCat->GetCatIDLst() : std::vector<int>{};
    for (int id : cats) engine::Log::Info(std::to_string(id));
}
}  // namespace

void LobbyUIManager::StartingGame() {
    TakeLineUp(winCat.get());
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->StartPracticeMode();
}

void LobbyUIManager::StartingEndless() {
    TakeLineUp(winCat.get());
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

void LobbyUIManager::CloseNewShop() {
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
    return popUpManager && popUpManager->isPop;
}

void LobbyUIManager::ClosePopUp() {
    if (popUpManager) popUpManager->CloseWindowPopUp();
}

void LobbyUIManager::OpenPopUpAndroidQuit() {
    if (popUpManager)
        popUpManager->OpenPopCheckFunc(CfmFuncType::AndroidQuit, [] { engine::Platform::Quit(); });
}

void LobbyUIManager::PopLackWindow(CostType costType) {
    engine::Ref<LobbyUIManager> self(this);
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
    BackToDefalutState();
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
    if (archiveType < 1 || archiveType > 8) {
        engine::Log::Error("No Archive Window " + std::to_string(archiveType));
        return;
    }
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
            GameData::Instance()->catGachaID = id;
            UserInfoManager::Instance()->AddCatIDs(id % 90000);
            SceneChanger::ChangeScene("CatGacha");
        },
        isOpen, archiveValue, id);
}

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
    const bool had = !GameData::Instance()->popUpQueue.empty();
    popUpManager->PopUpQueuePop();
    return had;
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
