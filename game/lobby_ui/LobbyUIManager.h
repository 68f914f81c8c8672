#pragma once
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/MonoSingleton.h"
#include "game/lobby/LobbyUI.h"

class MainPanel;
class PopUpManager;
class BtnStage;
class BtnGatcha;
class BtnMenuMain;
class WinShop;
class WinItemShop;
class WinItemInven;
class WinCut;
class WinNewShop;
class WinStage;
class WinCat;
class WinOption;
class WinFntInven;
class WinFntShop;
class MenuSelectFurniture;
class Furniture;
namespace engine {
class Text;
}

// The lobby's screen-space controller: wires the menu, the currency bar and the stage button when
// the lobby starts, decides which windows open and close together, and turns the lobby's requests
// into pop-ups.
class LobbyUIManager : public MonoSingleton<LobbyUIManager, SingletonScope::Scene>, public LobbyUI {
public:
    engine::Ref<MainPanel> mainPanel;
    engine::Ref<BtnStage> btnStage;
    engine::Ref<BtnGatcha> btnGatcha;
    engine::Ref<BtnMenuMain> btnMenuMain;
    engine::Ref<WinShop> winShop;
    engine::Ref<PopUpManager> popUpManager;
    engine::Ref<WinItemShop> winItemShop;
    engine::Ref<WinItemInven> winItemInven;
    engine::Ref<WinCut> winCut;
    engine::Ref<WinNewShop> winNewShop;
    engine::Ref<WinStage> winStage;
    engine::Ref<WinCat> winCat;
    engine::Ref<WinOption> winOption;
    engine::Ref<WinFntInven> winFntInven;
    engine::Ref<WinFntShop> winFntShop;
    engine::Ref<MenuSelectFurniture> menuSelectFnt;
    // The slot selected on the map; none when nothing is.
    engine::Ref<Furniture> _selectedFnt;

    void Init() override;
    void LoadStep();
    void InitStep();

    void SetUILevel(int uiLevel, bool isLevelUp) override;
    void BaseSetUILevel(int level);
    void UILevelUp(int level, bool isNew);

    void OpenWinFntInven();
    void OpenWinFntShop();
    void OpenWinItemInven();
    void OpenWinItemShop();
    void OpenWinCat();
    void OpenWinOption();
    void OpenWinShop();
    void OpenWinShop(int num);
    void TestOpenCut();
    void OpenWinStageStart();
    // The gacha scene, for a draw bought with catnip.
    void OpenGacha();
    void StartingGame();
    // The stage window's endless button: the random mode with the same line-up and boosts.
    void StartingEndless();
    void CloseFntInven();
    void CloseFntShop();
    void CloseItemShop();
    void CloseItemInven();
    void CloseNewShop();
    void CloseCat();
    void FoldMainMenu();
    void BackToDefalutState();

    engine::Vector3 GetVector() const override;
    bool isPop() const override;
    void ClosePopUp() override;
    void OpenPopUpAndroidQuit() override;
    bool CloseTopWindow() override;
    void PressStart() override;
    void PopLackWindow(CostType costType) override;
    void PopCatJellyFull() override;
    void ShowCatJellyTime(std::optional<float> time) override;
    void PopCatWindow(int id, int archiveType, int archiveValue) override;
    void PopHavingCatWindow(int catID) override;
    void PopCatInfo(int id) override;
    bool PopUpQueuePop() override;
    void NewFntBtn(int id) override;
    void DeselectFnt() override;
    void CloseMenuSelectFnt() override;

    Furniture* selectedFnt() const override;
    void OpenMenuSelectFnt(Furniture& fnt) override;
    void OpenCfmStepMenuSelectFnt() override;
    void OpenBuyStepMenuSelectFnt(int id) override;
    // The menu's put-in button: the selected furniture goes into the inventory.
    void MoveToFntInven();
    // The menu's upgrade button: pays the selected furniture's next grade.
    void UpgradeFnt();
    void UpgradeFntBtn(int instID) override;
    void SellFnt(int instID) override;
    void RemoveFntInvenBtn(int btnInstID) override;
    void PopInvenFnt(int instID) override;
    void PopShopFnt(int id) override;
    void ShowFntShopBtn(int id) override;
    void BuyInvenFnt() override;
    void PopUpConfirm();
    void PopShopProd(int costID, int rewardID, std::function<void()> buy) override;
    void PopItemProd(int costID, int rewardID) override;
    void ShowPreviewItem(int id) override;
    void ActiveCatBtn(int id);
    void NewActiveCatBtn(int id);
    void OrganizeCatList();

    static void Describe(engine::TypeBuilder<LobbyUIManager>& t);
};
