/*
 * Loads the content tables and icon atlases, then serves lookups and builds the stage, lobby and
 * shop information from them. Init comes first: it runs DataLoad, and the tables must be filled
 * before LoadStage, LoadLobby or a name lookup can find rows. LoadLobby in turn fills the sector
 * IDs that FurnitureVector reads. Language and lobby layout come from a profile object found in
 * the scene, with fallbacks when there is none. LoadCats fills the template arrays over many
 * frames.
 */
#include "game/GameData/GameData.h"

#include <nlohmann/json.hpp>

#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(GameData, "GameData")

namespace {

// The resource name of lobby and stage cat template i: slot 0 is the guide, slot i >= 1 the
// template numbered i + 1 (there is no "Navi1").
std::string CatName(int i) {
    return i == 0 ? "Navi" : "Navi" + std::to_string(i + 1);
}

// Cat n has its archive row at 90000 + n, so cat 7 is row 90007.
constexpr int kArchiveOffset = 90000;

}  // namespace

GameData::Profile::~Profile() = default;

// The found profile is cached, and the cached pointer is used only while profileOwner_ still tests
// true; otherwise the scene is searched again.
const GameData::Profile* GameData::FindProfile() const {
    if (profileOwner_) return profile_;
    Profile* found = engine::FindObjectOfType<Profile>();
    profile_ = found;
    // Profile is not a Component, so this casts across to the object's other base. It gives null
    // for a null pointer or a non-component, and the method then returns null.
    profileOwner_ = dynamic_cast<engine::Component*>(found);
    return profileOwner_ ? profile_ : nullptr;
}

void GameData::Init() {
    MonoSingleton::Init();
    DataLoad();
    engine::DontDestroyOnLoad(gameObject());
    // The shop lists are built from the shop tables, so only after a load that worked.
    if (!loadFailed_) shopInfo = ShopInfo(*this);
    // Replaces the header's initial StageMode, even after a failed load.
    gameMode = GameMode::RandomMode;
}

bool GameData::LoadTable(const std::string& className,
                         const std::function<bool(std::string_view, std::string*)>& read) {
    const std::string path = StaticData::Path_GameDataResource + className;
    // Not Load: its own missing-resource line would make two lines of one failure.
    const auto* text = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!text) {
        loadError_ = "Can't load table " + className + ": no resource " + path;
    } else {
        std::string why;
        if (read(text->text(), &why)) return true;
        loadError_ = "Can't load table " + className + " (" + path + ".json)";
        // The reader names line and column; the byte offset finds the spot in any editor.
        nlohmann::json parsed;
        engine::JsonTextError parseError;
        // Parses a second time, only on failure. Valid JSON that the table refused gets no byte
        // position, just the reason.
        if (!engine::ParseJsonText(text->text(), parsed, &parseError))
            loadError_ += " at byte " + std::to_string(parseError.byte);
        loadError_ += ": " + why;
    }
    engine::Log::Error(loadError_);
    loadFailed_ = true;
    // The game cannot run without its tables: however the run ends, it ends as a failure.
    engine::Platform::SetStartFailed();
    return false;
}

bool GameData::DataLoad() {
    loadFailed_ = false;
    loadError_.clear();
    // The returned function holds a reference to the table, which is a member and so outlives the
    // load.
    const auto reader = [](auto& table) {
        return [&table](std::string_view text, std::string* error) { return table.FromJson(text, error); };
    };
    // In list order; the first table that fails stops the load.
    const bool tablesOk = true
#define PURRADE_TABLE(Class, field) &&LoadTable(#Class, reader(field))
#include "game/GameData/DataClass/DataTables.inc"
#undef PURRADE_TABLE
        ;
    // The included list expands to a chain of && calls, so tables after the failed one are not
    // read.
    if (!tablesOk) return false;

    LoadAtlases();
    // Needs dataCat, so it must follow the tables.
    archiveCatList = GetListArchiveCat();
    resourceCount = 0;
    return true;
}

void GameData::LoadAtlases() {
    // Icons are not needed to start: a missing atlas is logged by the cache and its field stays
    // null.
    const auto load = [](const char* path) { return engine::Resources::Load<engine::SpriteAtlas>(path); };
    iconCost = load("Atlas/UI/Icon/IconCost");
    iconProd = load("Atlas/UI/Icon/IconProduct");
    iconReward = load("Atlas/UI/Icon/IconReward");
    iconTarget = load("Atlas/UI/Icon/IconTarget");
    iconFnt = load("Atlas/UI/Icon/IconFurniture");
    iconCat = load("Atlas/UI/Icon/IconCat");
    numbers = load("Atlas/UI/Numbers");
    iconArchive = load("Atlas/UI/Icon/IconArchive");
    iconCommon = load("Atlas/UI/Icon/IconCommon");
}

void GameData::LoadStage(int ID) {
    stageInfo = StageInfo(*this, ID);
}

void GameData::LoadLobby() {
    if (const Profile* profile = FindProfile()) {
        lobbyInfo = LobbyInfo(*this, profile->sectors(), profile->fieldFntInfos(), profile->baseCatInfos(),
                              profile->clearStage());
        return;
    }
    engine::Log::Error("Can't Find UserInfoManager");
    // Static, so the empty lists outlive this call.
    static const std::vector<int> noMaps;
    static const std::vector<FurnitureInfo> noFurniture;
    static const std::vector<CatInfo> noCats;
    lobbyInfo = LobbyInfo(*this, noMaps, noFurniture, noCats, 0);
}

bool GameData::GetIsNewStage() {
    const bool was = isNewStage;
    isNewStage = false;
    return was;
}

engine::Vector2 GameData::FurnitureVector(const FurnitureInfo& furnitureInfo) const {
    // Map 2, sector 3 becomes x = 1, y = 2. A number of 0 becomes -1 and is rejected by the range
    // check.
    return FurnitureVector(furnitureInfo.mapNum - 1, furnitureInfo.sectorNum - 1);
}

engine::Vector2 GameData::FurnitureVector(int x, int y) const {
    const auto& ids = lobbyInfo.sectorIDs;
    // x is checked before ids[x] is touched; the order of these tests matters.
    if (x < 0 || static_cast<size_t>(x) >= ids.size() || y < 0 || static_cast<size_t>(y) >= ids[x].size()) {
        engine::Log::Error("Wrong Sector Num");
        return {};
    }
    const DataSectorRow* sector = dataSector.FindID(ids[x][y]);
    if (!sector) {
        engine::Log::Error("Can't Find sector " + std::to_string(ids[x][y]));
        return {};
    }
    return sector->Spot1();
}

std::string GameData::NationCode() const {
    if (const Profile* profile = FindProfile()) return profile->nationCode();
    return engine::Platform::systemLanguage();
}

bool GameData::IsLanguageKorean() const {
    // An exact match: "ko-KR" would count as not Korean.
    return NationCode() == "ko";
}

std::string GameData::GetNationLanguage(int id) const {
    const DataTextRow* row = dataText.FindID(id);
    if (!row) {
        engine::Log::Error("Can't Find text " + std::to_string(id));
        return {};
    }
    return IsLanguageKorean() ? row->Korean() : row->English();
}

std::string GameData::CatDisplayName(int catId) const {
    constexpr int kCatNameText = 600;
    const int n = catId > kArchiveOffset ? catId - kArchiveOffset : catId;
    // Cat 90007 gives n = 7 and text 607; the guide uses text 600 itself.
    const int textId = n == StaticData::naviID ? kCatNameText : kCatNameText + n;
    if (n == StaticData::naviID || (n > 0 && n < StaticData::catMaxCount))
        if (const DataTextRow* row = dataText.FindID(textId))
            return IsLanguageKorean() ? row->Korean() : row->English();
    // Looks up the original catId, not n, so an archive cat falls back to its own row's name.
    // Without a row, the number is shown.
    if (const DataCatRow* row = dataCat.FindID(catId)) return row->Name();
    return std::to_string(catId);
}

std::vector<int> GameData::GetListArchiveCat() const {
    std::vector<int> out;
    for (int n = 1; n < StaticData::catMaxCount; ++n)
        if (const DataCatRow* row = dataCat.FindID(kArchiveOffset + n); row && row->LikeFntType() != 0)
            out.push_back(n);
    return out;
}

void GameData::LoadCats() {
    // Both routines add to resourceCount, which ends 2 * catMaxCount + balloonMaxCount higher. Box
    // and stone are not counted.
    StartRoutine(LoadLobbyCats());
    StartRoutine(LoadGameCats());
}

engine::Routine GameData::LoadLobbyCats() {
    isLobbyCatLoading = true;
    box = engine::Resources::Load<engine::Prefab>(StaticData::Path_LobbyCat + "Box");
    co_await engine::Wait::NextFrame();
    stone = engine::Resources::Load<engine::Prefab>("UI/Stone");
    co_await engine::Wait::NextFrame();
    for (int i = 0; i < StaticData::catMaxCount; ++i) {
        lobbyCats[i] = engine::Resources::Load<engine::Prefab>(StaticData::Path_LobbyCat + CatName(i));
        ++resourceCount;
        co_await engine::Wait::NextFrame();
    }
    isLobbyCatLoading = false;
}

engine::Routine GameData::LoadGameCats() {
    isGameCatLoading = true;
    for (int i = 0; i < StaticData::balloonMaxCount; ++i) {
        // Balloon names start at 1: slot 0 loads "Balloon1".
        balloonObjs[i] = engine::Resources::Load<engine::Prefab>(StaticData::Path_TailCat + "Balloon" +
                                                                 std::to_string(i + 1));
        ++resourceCount;
        co_await engine::Wait::NextFrame();
    }
    for (int i = 0; i < StaticData::catMaxCount; ++i) {
        catObjs[i] = engine::Resources::Load<engine::Prefab>(StaticData::Path_TailCat + CatName(i));
        ++resourceCount;
        co_await engine::Wait::NextFrame();
    }
    // Also false before the routine starts, so false alone does not prove that the templates are
    // loaded.
    isGameCatLoading = false;
}
