#pragma once
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/foundation/ConditionType.h"
#include "game/foundation/GameMode.h"
#include "game/foundation/GameTimer.h"
#include "game/foundation/MainManager.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/RewardType.h"
#include "game/lobby/LobbyFntActions.h"
#include "game/profile/DealManager.h"
#include "game/profile/FurnitureInfo.h"

class Furniture;
class FurnitureManager;
class LobbyCatManager;
class LobbyUI;
class LobbyMapManager;
class LobbyObjectManager;
class MapDrag;
class OptionObjectManager;

// The "Lobby" scene's controller: builds the house in a fixed order, runs the lobby's states each
// frame, shows the notices queued for the lobby one after another and flies the camera to what
// they point at. The lobby's windows act on the world and the profile through it.
class LobbyManager : public MonoSingleton<LobbyManager, SingletonScope::Scene>,
                     public MainManager,
                     public DealManager::Lobby,
                     public GameTimer::Lobby,
                     public LobbyFntActions {
public:
    enum class State { UImode = 0, LobbyMode = 1, Notice = 2, CameraMoving = 3, Intermission = 4 };

    engine::Ref<LobbyMapManager> lobbyMapManager;
    engine::Ref<LobbyObjectManager> lobbyObjectManager;
    engine::Ref<OptionObjectManager> optionObjectManager;
    engine::Ref<MapDrag> mapDrag;
    engine::Ref<LobbyCatManager> lobbyCatManager;
    // Authored in the scene, never looked up.
    engine::Ref<FurnitureManager> fntManager;
    bool isPop = false;
    State curState = State::Intermission;
    // Notices taken out of the queue in this visit, for the run report.
    int noticesShown = 0;

    // Null when the scene has no lobby interface.
    LobbyUI* lobbyUIManager() const { return uiOwner_ ? ui_ : nullptr; }

    void Init() override;
    void LoadStep();
    void InitStep();

    void CheckUILevel();
    void CheckNewCat();
    void CheckArchiveCat();
    void PopArvhiveCat(int catID, ConditionType type);
    void CheckNewSector();
    void CheckNewFnt();
    // Visiting cats that like a kind of furniture the house has may take a seat on it.
    void FavoriteFntRange();
    void SetUILevel();
    void SetCameraTarget(RewardType rewardType, int rewardID) override;
    void OpenSector(int sectorNo) override;

    // Furniture: a slot tapped in the furniture mode, previews from the inventory or the shop,
    // placing, buying, putting away, upgrading and selling. Each player action is one save.
    void SelectFnt(Furniture& fnt);
    void PushBtnFnt(const FurnitureInfo& fntInfo, bool isShop);
    void PuBtnShopFnt(const FurnitureInfo& fntInfo, bool isShop);
    void Previewfnt(const FurnitureInfo& fntInfo, bool isShop);
    void PopInvenFnt(int instID);
    void PopShopFnt(int id);
    void ConfirmPutOutFnt();
    void TryBuyFnt();
    // The paid purchase goes into the previewed slot; false when nothing was placed.
    bool ConfirmShopFnt();
    void MoveToFntInven(Furniture& fnt);
    // Cats of a furniture that goes away jump to the outer spots of its sector; a furniture
    // placed in a sector sends the cats standing on its spots there too.
    void MoveToField(int fntInstID);
    void MoveToOuterSetor(int sectorNo);
    // A tap on the map that hit obj: true when obj is a furniture and was answered.
    bool TapFurniture(engine::GameObject& obj);

    void ShowFurniture(int furnitureID);
    void ShowNewFurniture(int id) override;
    void LackOfCost(CostType costType) override;
    void DeselectFnt();
    void SellInvenFnt(int instId) override;
    void UpgradeInvenFnt(int instId) override;
    void BuyInvenFnt(int id) override;
    void SwitchUIMode();
    void SwitchLobbyMode();

    // The picked cat leads from now on; the profile keeps it in one save.
    void SwichCats(int id);
    void CatInfo(int id);
    // A tap on a box or an owned cat of the line.
    void PopCatWindow(int id, int archiveType, int archiveValue);
    void PopHavingCatWindow(int id);

    void CatJellyFull() override;
    void ShowCatJellyTime() override;
    void ShowCatJellyTime(float time) override;
    void AddCatJelly() override;

    // A currency shop product: a cost-and-reward question whose button makes the deal.
    void TryBuyShopProd(int costID, int rewardID);
    void TryBuyItemProd(int costID, int rewardID);
    void MakePreviewItem(int id);

    void StartRandomMode();
    void StartStageMode();
    void StartPracticeMode();
    void ResetRest();

    static void Describe(engine::TypeBuilder<LobbyManager>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartStage(GameMode mode);
    // The selected slot when it is blank: only an empty slot takes a preview or a purchase.
    Furniture* SelectedBlank() const;
    engine::Routine InitWhenCatsLoaded();

    LobbyUI* ui_ = nullptr;
    engine::Ref<engine::Component> uiOwner_;
    bool halted_ = false;
    bool flightSkipped_ = false;
    // The queue's end action as it was before this visit added its own, put back if the lobby is
    // left before the queue ran dry.
    std::function<void()> endFuncBefore_;
    bool endFuncPending_ = false;
};
