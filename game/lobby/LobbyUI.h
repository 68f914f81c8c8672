#pragma once
#include <functional>
#include <optional>

#include "engine/core/Vector3.h"
#include "game/foundation/CostType.h"

class Furniture;

// What the lobby asks of its screen-space controller. The lobby interface implements it; the
// lobby sits a floor below and reaches it only through this.
class LobbyUI {
public:
    virtual ~LobbyUI();
    virtual void Init() = 0;
    virtual void SetUILevel(int uiLevel, bool isLevelUp) = 0;
    // World position of the main menu's fold button.
    virtual engine::Vector3 GetVector() const = 0;
    virtual bool isPop() const = 0;
    virtual void ClosePopUp() = 0;
    virtual void OpenPopUpAndroidQuit() = 0;
    // The back key over an open window closes it as its close button would; false with none open.
    virtual bool CloseTopWindow() { return false; }
    // The start key (Space) does what the stage button would, or starts the open stage window's
    // story stage.
    virtual void PressStart() {}
    virtual void PopLackWindow(CostType costType) = 0;
    virtual void PopCatJellyFull() = 0;
    // No value: the cat jelly is full.
    virtual void ShowCatJellyTime(std::optional<float> time) = 0;
    virtual void PopCatWindow(int id, int archiveType, int archiveValue) = 0;
    virtual void PopHavingCatWindow(int catID) = 0;
    virtual void PopCatInfo(int id) = 0;
    // Shows the next queued notice; false when the queue was empty (its end action has run).
    virtual bool PopUpQueuePop() = 0;
    virtual void NewFntBtn(int id) = 0;
    virtual void DeselectFnt() = 0;
    virtual void CloseMenuSelectFnt() = 0;
    // Asks before a shop product is bought; buy pays and grants it. Without a pop-up to ask with,
    // the purchase goes through at once.
    virtual void PopShopProd(int /*costID*/, int /*rewardID*/, std::function<void()> buy) {
        if (buy) buy();
    }
    // Asks before an item product is bought; the items join the inventory window.
    virtual void PopItemProd(int /*costID*/, int /*rewardID*/) {}
    // Stages an item of the inventory for placing in the house.
    virtual void ShowPreviewItem(int /*id*/) {}

    // Furniture: the slot selected on the map (none without the menus), the selection menu's
    // steps, the inventory's buttons and the furniture pop-ups.
    virtual Furniture* selectedFnt() const { return nullptr; }
    virtual void OpenMenuSelectFnt(Furniture& /*fnt*/) {}
    virtual void OpenCfmStepMenuSelectFnt() {}
    virtual void OpenBuyStepMenuSelectFnt(int /*id*/) {}
    virtual void RemoveFntInvenBtn(int /*instID*/) {}
    virtual void PopInvenFnt(int /*instID*/) {}
    virtual void PopShopFnt(int /*id*/) {}
    virtual void UpgradeFntBtn(int /*instID*/) {}
    virtual void SellFnt(int /*instID*/) {}
    virtual void ShowFntShopBtn(int /*id*/) {}
    virtual void BuyInvenFnt() {}
};
