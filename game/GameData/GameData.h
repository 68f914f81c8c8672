#pragma once
#include <array>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/GameData/DataClass/DataAdditive.h"
#include "game/GameData/DataClass/DataCat.h"
#include "game/GameData/DataClass/DataCondition.h"
#include "game/GameData/DataClass/DataCut.h"
#include "game/GameData/DataClass/DataFloorMap.h"
#include "game/GameData/DataClass/DataFurniture.h"
#include "game/GameData/DataClass/DataFurniturePos.h"
#include "game/GameData/DataClass/DataGameLevel.h"
#include "game/GameData/DataClass/DataHighMap.h"
#include "game/GameData/DataClass/DataItem.h"
#include "game/GameData/DataClass/DataMap.h"
#include "game/GameData/DataClass/DataObjectMap.h"
#include "game/GameData/DataClass/DataReward.h"
#include "game/GameData/DataClass/DataSector.h"
#include "game/GameData/DataClass/DataShopList.h"
#include "game/GameData/DataClass/DataShopProduct.h"
#include "game/GameData/DataClass/DataStage.h"
#include "game/GameData/DataClass/DataTarget.h"
#include "game/GameData/DataClass/DataText.h"
#include "game/GameData/DataClass/Datacost.h"
#include "game/GameData/LobbyInfo.h"
#include "game/GameData/PopUpInfo.h"
#include "game/GameData/ShopInfo.h"
#include "game/GameData/StageInfo.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/GameMode.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Prefab;
class SpriteAtlas;
}  // namespace engine

// The one repository of game content, alive for the whole run: the twenty tables, the icon
// atlases, the stage, lobby and shop information derived from them, the preloaded cat templates
// and the few values one scene hands to the next.
class GameData : public MonoSingleton<GameData> {
public:
#define PURRADE_TABLE(Class, field) Class field;
#include "game/GameData/DataClass/DataTables.inc"
#undef PURRADE_TABLE

    StageInfo stageInfo;
    LobbyInfo lobbyInfo;
    ShopInfo shopInfo;
    std::vector<int> archiveCatList;

    // Owned by the resource cache; null when the atlas could not be loaded.
    engine::SpriteAtlas* iconCost = nullptr;
    engine::SpriteAtlas* iconProd = nullptr;
    engine::SpriteAtlas* iconReward = nullptr;
    engine::SpriteAtlas* iconTarget = nullptr;
    engine::SpriteAtlas* iconFnt = nullptr;
    engine::SpriteAtlas* iconCat = nullptr;
    engine::SpriteAtlas* numbers = nullptr;
    engine::SpriteAtlas* iconArchive = nullptr;
    engine::SpriteAtlas* iconCommon = nullptr;

    // Cat templates, filled by LoadCats; index i is the cat of catIDs slot i (0 the guide).
    std::array<engine::Prefab*, StaticData::catMaxCount> lobbyCats{};
    engine::Prefab* box = nullptr;
    engine::Prefab* stone = nullptr;
    std::array<engine::Prefab*, StaticData::catMaxCount> catObjs{};
    std::array<engine::Prefab*, StaticData::balloonMaxCount> balloonObjs{};
    int resourceCount = 0;
    bool isLobbyCatLoading = false;
    bool isGameCatLoading = false;

    // Handed from one scene to the next.
    GameMode gameMode = GameMode::StageMode;
    bool isNewStage = false;
    std::vector<int> inGameCatLst;
    bool isThreeCat = false;
    bool isTime = false;
    bool isSpeed = false;
    std::queue<PopUpInfo> popUpQueue;
    std::function<void()> endFunc;
    std::function<void()> lobbyFunc;
    std::function<void()> fourCutFunc;
    bool isLobbyScene = true;
    int OpenCutNum = 0;
    int catGachaID = 0;
    bool isFullCat = false;
    bool isSeenAD = false;
    int gameCountAD = 4;

    // Loads everything, keeps the repository across scene changes and builds the shop lists.
    // After a failed load the shop lists stay empty; loadFailed() tells the start to stop.
    void Init() override;
    // The tables in their fixed order, then the atlases and the archive cats. Stops at the first
    // table that is missing or unreadable, with one error line naming it and where it broke.
    bool DataLoad();
    bool loadFailed() const { return loadFailed_; }
    // The error line of the failed load, for the start-up screen.
    const std::string& loadError() const { return loadError_; }

    void LoadStage(int ID);
    void LoadLobby();
    // Once: true after a stage was unlocked, then false until the next one.
    bool GetIsNewStage();

    // Where a placed piece of furniture stands: its sector's first spot.
    engine::Vector2 FurnitureVector(const FurnitureInfo& furnitureInfo) const;
    // The same by zero-based map index and slot.
    engine::Vector2 FurnitureVector(int x, int y) const;

    // Text id in the device's language: Korean on a Korean device, English everywhere else.
    std::string GetNationLanguage(int id) const;
    bool IsLanguageKorean() const;
    // The name the player reads for a cat (its archive row reads as the cat itself); the table's
    // Name stays the internal one and is the fallback for a cat without a name text.
    std::string CatDisplayName(int catId) const;
    // The collectable cats unlocked by an achievement rather than the gacha, in number order.
    std::vector<int> GetListArchiveCat() const;

    // Preloads the lobby and stage cat templates, one per frame in two routines side by side.
    void LoadCats();

    // What the repository reads of the player's profile: the lobby layout and the language. The
    // profile manager, a floor above, implements it; without one the lobby sees an empty record
    // and the language is the device's.
    class Profile {
    public:
        virtual ~Profile();
        virtual const std::vector<int>& sectors() const = 0;
        virtual const std::vector<FurnitureInfo>& fieldFntInfos() const = 0;
        virtual const std::vector<CatInfo>& baseCatInfos() const = 0;
        virtual int clearStage() const = 0;
        virtual const std::string& nationCode() const = 0;
    };

private:
    engine::Routine LoadLobbyCats();
    engine::Routine LoadGameCats();
    bool LoadTable(const std::string& className,
                   const std::function<bool(std::string_view, std::string*)>& read);
    void LoadAtlases();
    std::string NationCode() const;
    const Profile* FindProfile() const;

    mutable engine::Ref<engine::Component> profileOwner_;
    mutable const Profile* profile_ = nullptr;

    bool loadFailed_ = false;
    std::string loadError_;
};
