/*
 * Builds the lobby scene and then runs it as a small state machine. Start waits for the cat
 * templates when they are still loading, and Init finds the scene's managers, sets them up in a
 * fixed order and leaves the lobby in Notice. Update shows the queued pop-ups one at a time,
 * passes to LobbyMode once isPop is cleared and returns to Notice after a camera flight. The
 * furniture methods select, preview, place, buy and store pieces, holding profile changes that
 * belong together in one ProfileEdit. GameData carries the pop-up queue and the callbacks, so an
 * end action wrapped by Init and not yet run is put back in OnDestroy.
 */
#include "game/lobby/LobbyManager.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/SceneChanger.h"
#include "game/lobby/Furniture.h"
#include "game/lobby/FurnitureManager.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyLaunch.h"
#include "game/lobby/LobbyMapManager.h"
#include "game/lobby/LobbyObjectManager.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/MapDrag.h"
#include "game/lobby/OptionObjectManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(LobbyManager, "LobbyManager")

void LobbyManager::Describe(engine::TypeBuilder<LobbyManager>& t) {
    // The furniture manager is the one manager registered as a field; LoadStep looks up the others
    // in the scene and leaves this one alone.
    t.Field("fntManager", &LobbyManager::fntManager);
}

LobbyUI::~LobbyUI() = default;

namespace {
// The desktop's Escape is its back key: without it a desktop player has no way back.
bool HasBackKey() {
    const engine::PlatformKind platform = engine::Platform::platform();
    return platform == engine::PlatformKind::Android || platform == engine::PlatformKind::Desktop;
}
}  // namespace

void LobbyManager::Start() {
    LobbyLaunch::RegisterReport();
    // Without the tables there is no lobby to build; the repository has said which file failed.
    if (GameData::Instance()->loadFailed()) {
        // While halted_ is set Update returns at once, so the state machine never runs on managers
        // that Init has not set up.
        halted_ = true;
        return;
    }
    // A run started straight in this scene is still loading the cat templates; the line needs them.
    if (GameData::Instance()->isLobbyCatLoading) {
        halted_ = true;
        StartRoutine(InitWhenCatsLoaded());
        return;
    }
    Init();
}

engine::Routine LobbyManager::InitWhenCatsLoaded() {
    // The condition asks for GameData afresh at each check and holds no pointer across the wait.
    co_await engine::Wait::Until([] { return !GameData::Instance()->isLobbyCatLoading; });
    halted_ = false;
    Init();
}

// Runs once the tables and cat templates are there. LoadStep has to come before InitStep, which
// works on the references it finds.
void LobbyManager::Init() {
    if (engine::Platform::platform() == engine::PlatformKind::IPhone) engine::Time::SetTargetFrameRate(60);
    LoadStep();
    InitStep();
    UserInfoManager::Instance()->UpdateLastAccessDate();

    curState = State::Notice;
    GameData* data = GameData::Instance();
    // Looked at only after InitStep, because the checks there request the notices of this visit.
    if (!data->popUpQueue.empty()) {
        isPop = true;
        // The unwrapped action is kept so that OnDestroy can restore it if the pop-ups are not
        // finished when the lobby goes.
        endFuncBefore_ = data->endFunc;
        endFuncPending_ = true;
        engine::Ref<LobbyManager> self(this);
        // The earlier end action still runs first. Clearing isPop afterwards is what lets Update
        // leave Notice for LobbyMode. The Ref is tested because the function lives in GameData and
        // may be called when this lobby is already gone.
        data->endFunc = [before = data->endFunc, self] {
            if (before) before();
            if (self) {
                self->isPop = false;
                self->endFuncPending_ = false;
            }
        };
    } else {
        isPop = false;
    }
    AudioManager::Instance()->PlayBG("LobbyMusic", Channel::Music);
}

// A scene may lack any of these objects, so the results can be null and the code below tests them
// before use.
void LobbyManager::LoadStep() {
    ui_ = engine::FindObjectOfType<LobbyUI>();
    // LobbyUI is an interface and not itself a component type, so the component behind it is found
    // by a cross-cast and kept beside it. A null ui_ simply gives a null owner.
    uiOwner_ = dynamic_cast<engine::Component*>(ui_);
    lobbyMapManager = engine::FindObjectOfType<LobbyMapManager>();
    lobbyObjectManager = engine::FindObjectOfType<LobbyObjectManager>();
    optionObjectManager = engine::FindObjectOfType<OptionObjectManager>();
    mapDrag = engine::FindObjectOfType<MapDrag>();
    lobbyCatManager = engine::FindObjectOfType<LobbyCatManager>();
}

// The order matters: the lobby data is loaded before the managers start, the managers are ready
// before the checks read their lists, and visiting cats are gathered before any of them is given a
// seat or a spot.
void LobbyManager::InitStep() {
    GameTimer::Instance()->Init();
    GameData::Instance()->LoadLobby();
    if (LobbyUI* ui = lobbyUIManager()) ui->Init();
    if (lobbyCatManager) lobbyCatManager->Init();
    if (mapDrag) mapDrag->Init();
    if (lobbyMapManager) lobbyMapManager->Init();
    if (lobbyObjectManager) {
        lobbyObjectManager->Init();
        // Rooms opened on earlier visits lose their cover; one opened since keeps it until its
        // notice has shown it opening.
        lobbyObjectManager->SetBasic();
    }
    if (fntManager) fntManager->Init();
    if (optionObjectManager) optionObjectManager->Init();
    CheckUILevel();
    // Needs the cat line that lobbyCatManager->Init has just set up, since it walks myCats.
    CheckNewCat();
    CheckArchiveCat();
    // Rooms and furniture won in stages are announced here, or a player could never see them.
    CheckNewSector();
    CheckNewFnt();
    // Visiting cats walk in, some take a seat on the furniture they like, the rest stand about.
    // Visitors need an open room to stand in.
    if (lobbyCatManager && !GameData::Instance()->lobbyInfo.maps.empty()) lobbyCatManager->GatheringCat();
    // Seats cats before RangeFieldCat, so that only the cats still in the field are spread over
    // the free spots.
    FavoriteFntRange();
    if (lobbyCatManager) lobbyCatManager->RangeFieldCat();
    if (fntManager) fntManager->RangeFurnitureCat();
    SetUILevel();
    curState = State::Notice;
}

void LobbyManager::Update() {
    if (halted_) return;
    switch (curState) {
        case State::UImode: {
            if (mapDrag) mapDrag->DoUpdate();
            LobbyUI* ui = lobbyUIManager();
            // Back closes one layer per press, a pop-up before the window under it. Unlike in
            // LobbyMode, the result of CloseTopWindow is ignored here, so back never leads to the
            // quit prompt from this state.
            if (ui && HasBackKey() && engine::Input::backKeyUp()) {
                if (ui->isPop())
                    ui->ClosePopUp();
                else
                    ui->CloseTopWindow();
            }
            break;
        }
        case State::LobbyMode: {
            if (mapDrag) mapDrag->DoUpdate();
            LobbyUI* ui = lobbyUIManager();
            if (ui && HasBackKey() && engine::Input::backKeyUp()) {
                if (ui->isPop())
                    ui->ClosePopUp();
                else if (!ui->CloseTopWindow())
                    ui->OpenPopUpAndroidQuit();
            }
            // The start key is ignored under a pop-up, so a stage cannot be started from behind
            // one.
            if (ui && !ui->isPop() && engine::Input::keyDown(engine::Input::Key::Start)) ui->PressStart();
            break;
        }
        case State::Notice:
            if (isPop) {
                LobbyUI* ui = lobbyUIManager();
                // The next notice waits until the current pop-up is closed. The counter rises only
                // when the queue really opened something, and it is the number given in the run
                // report.
                if (!ui || !ui->isPop())
                    if (ui && ui->PopUpQueuePop()) ++noticesShown;
            } else {
                curState = State::LobbyMode;
            }
            break;
        case State::CameraMoving:
            // The flight is over when it was skipped, when there is no MapDrag to fly, or when
            // MovingTarget reports that it has arrived.
            if (flightSkipped_ || !mapDrag || !mapDrag->MovingTarget()) {
                flightSkipped_ = false;
                // The state is set before the callback runs, so a callback that starts another
                // flight or changes mode has the last word.
                curState = State::Notice;
                GameData* data = GameData::Instance();
                if (data->lobbyFunc) {
                    // Taken out of GameData before the call, so the function may store a new
                    // lobbyFunc without it being cleared afterwards. The explicit nullptr is
                    // needed because a moved-from std::function has no guaranteed content.
                    auto then = std::move(data->lobbyFunc);
                    data->lobbyFunc = nullptr;
                    then();
                }
            }
            break;
        case State::Intermission:
            break;
    }
}

void LobbyManager::OnDestroy() {
    // A later lobby must never run this visit's end action.
    if (endFuncPending_) {
        // Nothing is restored when GameData is already gone, as after ResetRest, which destroys
        // it.
        if (GameData* data = engine::FindObjectOfType<GameData>()) data->endFunc = std::move(endFuncBefore_);
        endFuncPending_ = false;
    }
}

// ---- notices ----

void LobbyManager::CheckUILevel() {
    UserInfoManager* profile = UserInfoManager::Instance();
    if (profile->isUILevelUp()) DealManager::RequestCondition(ConditionType::UILevelUp, profile->uilevel());
}

// Announces each cat on the line the first time it is seen. Registering it right after the request
// keeps it from being announced again on a later visit.
void LobbyManager::CheckNewCat() {
    if (!lobbyCatManager) return;
    UserInfoManager* profile = UserInfoManager::Instance();
    for (const auto& cat : lobbyCatManager->myCats) {
        if (!cat) continue;
        const int id = cat->ID();
        // Skips the empty number, the navi cat and the boxes, whose ID is 90000 plus the number of
        // the cat inside: a box for cat 12 has ID 90012.
        if (id == 0 || id == StaticData::naviID || id > 90000) continue;
        const auto& registered = profile->registerCatIDs();
        if (std::find(registered.begin(), registered.end(), id) != registered.end()) continue;
        DealManager::RequestCondition(ConditionType::AppearCat, id);
        profile->AddRegisterCatID(id);
    }
}

void LobbyManager::FavoriteFntRange() {
    if (!lobbyCatManager || !fntManager) return;
    // The cats are collected first and moved after the loop, so fieldCatLst does not change while
    // it is being walked.
    std::vector<LobbyCat*> seated;
    for (const auto& cat : lobbyCatManager->fieldCatLst) {
        if (!cat || cat->favoriteFntType() == 0) continue;
        if (engine::Random::Range(0, 100) < cat->favoriteFntValue()) continue;
        Furniture* fnt = fntManager->SearchFntByType(cat->favoriteFntType());
        // AddListPlayCat can refuse the cat; it then stays in the field and gets a spot from
        // RangeFieldCat.
        if (fnt && fnt->AddListPlayCat(*cat)) seated.push_back(cat.get());
    }
    for (LobbyCat* cat : seated) lobbyCatManager->MoveFieldToFurniture(*cat);
}

// Finds the boxes whose achievement has been met. Numbers outside the profile's list, or whose
// entry is no longer 0, are passed over.
void LobbyManager::CheckArchiveCat() {
    GameData* data = GameData::Instance();
    const std::vector<int>& catIDs = UserInfoManager::Instance()->catIDs();
    for (int n : data->archiveCatList) {
        if (n < 0 || static_cast<size_t>(n) >= catIDs.size() || catIDs[static_cast<size_t>(n)] != 0) continue;
        // For a box row the two favourite-furniture columns hold the achievement instead: its kind
        // and the value to reach.
        const DataCatRow* row = data->dataCat.FindID(90000 + n);
        if (!row) continue;
        // The order of this table is the meaning of the type column, which counts from 1: type 3
        // reads kinds[2], HitHighCount, and type 8 reads kinds[7], ADCount. A new kind goes at the
        // end, with the range check below raised to match.
        static constexpr ConditionType kinds[] = {ConditionType::BestScore,    ConditionType::GrandSlam,
                                                  ConditionType::HitHighCount, ConditionType::FallingCount,
                                                  ConditionType::EdgeHitCount, ConditionType::CatHitcount,
                                                  ConditionType::GameCount,    ConditionType::ADCount};
        const int type = row->LikeFntType();
        if (type < 1 || type > 8) continue;
        const ConditionType kind = kinds[type - 1];
        if (UserInfoManager::Instance()->CheckCondition(kind, row->LikeFntValue())) PopArvhiveCat(n, kind);
    }
}

void LobbyManager::PopArvhiveCat(int catID, ConditionType type) {
    // The marker is set on every visit while the box can be opened, but the notice below is
    // requested only the first time, when the number is not yet in the noticed list.
    if (lobbyCatManager) lobbyCatManager->SetArchiveCanTap(catID);
    UserInfoManager* profile = UserInfoManager::Instance();
    const auto& noticed = profile->noticeArchiveCatList();
    if (std::find(noticed.begin(), noticed.end(), catID) != noticed.end()) return;
    profile->AddNoticeCat(catID);
    DealManager::RequestCondition(type, catID);
}

void LobbyManager::CheckNewSector() {
    UserInfoManager* profile = UserInfoManager::Instance();
    const int sector = profile->newSectorNo();
    if (sector == 1) {
        // The first room comes with the house: nothing to announce.
        profile->DoneNewSector();
    } else if (sector != 0) {
        // The sector stays marked as new here. OpenSector clears it when the notice has been
        // shown, so a visit cut short announces the room again.
        DealManager::RequestCondition(ConditionType::OpenSector, sector);
    }
}

void LobbyManager::CheckNewFnt() {
    for (int id : UserInfoManager::Instance()->newFntLst())
        DealManager::RequestCondition(ConditionType::NewFurniture, id);
}

void LobbyManager::SetUILevel() {
    UserInfoManager* profile = UserInfoManager::Instance();
    if (LobbyUI* ui = lobbyUIManager()) ui->SetUILevel(profile->uilevel(), profile->isUILevelUp());
}

// Starts a flight to what a reward points at: the first spot of a new room, or the place of a
// newly registered cat. Other rewards leave the state as it is.
void LobbyManager::SetCameraTarget(RewardType rewardType, int rewardID) {
    // A furniture window owns the screen; a flight now would pull the house away under it.
    if (curState == State::UImode) return;
    engine::Vector3 target;
    if (rewardType == RewardType::ExpendArea) {
        GameData* data = GameData::Instance();
        const DataSectorRow* row = data->dataSector.FindID(rewardID);
        if (!row) {
            engine::Log::Error("Can't Find Sector " + std::to_string(rewardID));
            // No flight, but what the notice has follow it still runs, at the next frame as a
            // finished flight would have it.
            flightSkipped_ = true;
            curState = State::CameraMoving;
            return;
        }
        target = {row->Spot1().x, row->Spot1().y, 0};
    } else if (rewardType == RewardType::RegisterCat) {
        target = lobbyCatManager ? lobbyCatManager->GetCatPosByID(rewardID) : engine::Vector3{};
    } else {
        return;
    }
    // The state changes even without a MapDrag; Update then ends the flight on its next pass and
    // still runs lobbyFunc.
    if (mapDrag) mapDrag->SetTarget(target);
    curState = State::CameraMoving;
}

void LobbyManager::OpenSector(int sectorNo) {
    // The end of the room's notice: its cover lifts and the room counts as shown.
    if (lobbyObjectManager) lobbyObjectManager->OpenSector(sectorNo);
    UserInfoManager* profile = UserInfoManager::Instance();
    // Only the sector waiting as new is marked done, so opening another one does not swallow its
    // notice.
    if (profile->newSectorNo() == sectorNo) profile->DoneNewSector();
}

// ---- furniture and modes ----

namespace {

// The DataSector row of a slot: where its furniture stands and its cats go.
int SectorRowOf(int mapNum, int sectorNum) {
    // Map and sector numbers count from 1: map 2, sector 3 reads ids[1][2]. A number out of range
    // gives 0, which MoveToOuterSetor takes as nothing to do.
    const auto& ids = GameData::Instance()->lobbyInfo.sectorIDs;
    if (mapNum < 1 || static_cast<size_t>(mapNum) > ids.size()) return 0;
    const auto& map = ids[static_cast<size_t>(mapNum - 1)];
    if (sectorNum < 1 || static_cast<size_t>(sectorNum) > map.size()) return 0;
    return map[static_cast<size_t>(sectorNum - 1)];
}

// A random outer spot (6 to 10) of a sector row, for a cat to jump to.
bool OuterSpot(int sectorRow, engine::Vector2& at, int& spot) {
    LobbyInfo& lobby = GameData::Instance()->lobbyInfo;
    // On a missing row both outputs stay untouched, so callers must test the result before using
    // them.
    if (!GameData::Instance()->dataSector.FindID(sectorRow)) return false;
    at = lobby.RandomOutFieldSpot(sectorRow, spot, true);
    return true;
}

}  // namespace

bool LobbyManager::TapFurniture(engine::GameObject& obj) {
    auto* fnt = obj.GetComponent<Furniture>();
    // Outside the furniture mode an empty slot is not there for the player: the tap goes on.
    if (!fnt || (fnt->ID() == 0 && curState != State::UImode)) return false;
    if (curState == State::UImode)
        SelectFnt(*fnt);
    else
        fnt->TapedMove();
    return true;
}

void LobbyManager::SelectFnt(Furniture& fnt) {
    // A tap on the piece being previewed is ignored; going on would reach OffPreview and take the
    // preview away.
    if (fntManager && fntManager->isPreviewFnt(fnt)) return;
    LobbyUI* ui = lobbyUIManager();
    // A new selection puts the last one's outline away.
    if (ui && ui->selectedFnt() && ui->selectedFnt() != &fnt) ui->DeselectFnt();
    fnt.SelectOn(true);
    if (fntManager) fntManager->OffPreview();
    if (ui) ui->OpenMenuSelectFnt(fnt);
}

void LobbyManager::DeselectFnt() {
    if (LobbyUI* ui = lobbyUIManager()) {
        ui->DeselectFnt();
        ui->CloseMenuSelectFnt();
    }
    if (fntManager) fntManager->OffPreview();
}

// Returns the selected slot only if it is empty, which is what ID 0 means. This decides between
// previewing a piece in the slot and opening a pop-up about it.
Furniture* LobbyManager::SelectedBlank() const {
    LobbyUI* ui = lobbyUIManager();
    Furniture* selected = ui ? ui->selectedFnt() : nullptr;
    return selected && selected->ID() == 0 ? selected : nullptr;
}

void LobbyManager::PushBtnFnt(const FurnitureInfo& fntInfo, bool isShop) {
    // With an empty slot selected the piece is tried out there. Otherwise its pop-up opens, found
    // by instance ID because the piece is owned; PuBtnShopFnt uses the table ID instead.
    if (SelectedBlank())
        Previewfnt(fntInfo, isShop);
    else
        PopInvenFnt(fntInfo.instID);
}

void LobbyManager::PuBtnShopFnt(const FurnitureInfo& fntInfo, bool isShop) {
    if (SelectedBlank())
        Previewfnt(fntInfo, isShop);
    else
        PopShopFnt(fntInfo.id);
}

void LobbyManager::Previewfnt(const FurnitureInfo& fntInfo, bool isShop) {
    Furniture* blank = SelectedBlank();
    LobbyUI* ui = lobbyUIManager();
    if (!blank || !fntManager || !ui) return;
    fntManager->CallPreviewFnt(*blank, fntInfo);
    if (isShop)
        ui->OpenBuyStepMenuSelectFnt(fntInfo.id);
    else
        ui->OpenCfmStepMenuSelectFnt();
}

void LobbyManager::PopInvenFnt(int instID) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopInvenFnt(instID);
}

void LobbyManager::PopShopFnt(int id) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopShopFnt(id);
}

void LobbyManager::ConfirmPutOutFnt() {
    if (!fntManager) return;
    // Only an owned piece previewed in an empty slot is placed.
    if (!fntManager->selectedFnt || fntManager->selectedFnt->ID() != 0 ||
        fntManager->selectedFntInfo.instID == 0)
        return;
    ProfileEdit edit;
    // Passing 0 places the owned piece under its own instance ID, whereas ConfirmShopFnt passes
    // the ID of a record just made. A result of 0 means nothing was placed.
    const int instID = fntManager->ConfirmPreviewFnt(0);
    if (instID == 0) return;
    Furniture* placed = fntManager->SearchFntByInstID(instID);
    // Cats standing where the piece now is have to jump clear of it.
    if (placed) MoveToOuterSetor(SectorRowOf(placed->mapNum(), placed->sectorNum()));
    if (LobbyUI* ui = lobbyUIManager()) ui->RemoveFntInvenBtn(instID);
    if (placed) UserInfoManager::Instance()->MoveToFntField(instID, placed->mapNum(), placed->sectorNum());
    EventManager::Instance()->UpdateMaxCatAmount();
}

void LobbyManager::TryBuyFnt() {
    // The previewed slot must still be the selected one, or the player would pay for a piece shown
    // somewhere else.
    if (!fntManager || !SelectedBlank() || fntManager->selectedFnt.get() != SelectedBlank()) return;
    const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(fntManager->selectedFntInfoID());
    if (!row) {
        engine::Log::Error("Can't Find Furniture " + std::to_string(fntManager->selectedFntInfoID()));
        return;
    }
    // The price and the piece are one edit: a purchase that places nothing takes its price back.
    ProfileEdit edit;
    engine::Ref<LobbyManager> self(this);
    // The callback holds edit by reference, so it may run only while RequestDeal has not yet
    // returned. If the lobby is gone or nothing was placed, cancelling takes the price back too.
    DealManager::RequestDeal(this, row->BuyCostiD(), [self, &edit] {
        if (!self || !self->ConfirmShopFnt()) edit.Cancel();
    });
}

bool LobbyManager::ConfirmShopFnt() {
    if (!fntManager || !fntManager->selectedFnt || fntManager->selectedFnt->ID() != 0) return false;
    ProfileEdit edit;
    // Both numbers are read before the preview is confirmed, because they are needed again
    // afterwards for moving the cats.
    const int mapNum = fntManager->selectedFntMapNum();
    const int sectorNum = fntManager->selectedFntSectorNum();
    const FurnitureInfo info =
        UserInfoManager::Instance()->AddFieldFntInfo(fntManager->selectedFntInfoID(), mapNum, sectorNum);
    if (fntManager->ConfirmPreviewFnt(info.instID) == 0) {
        edit.Cancel();
        return false;
    }
    MoveToOuterSetor(SectorRowOf(mapNum, sectorNum));
    if (LobbyUI* ui = lobbyUIManager()) ui->CloseMenuSelectFnt();
    EventManager::Instance()->UpdateUpPanel();
    EventManager::Instance()->UpdateMaxCatAmount();
    return true;
}

void LobbyManager::MoveToFntInven(Furniture& fnt) {
    if (fnt.ID() == 0 || !fntManager) return;
    const int instID = fnt.instID();
    ProfileEdit edit;
    // Must come before SwitchToBlankFnt: MoveToField finds the piece by its instance ID and sends
    // off the cats playing on it, so the piece still has to be in its slot. The ID is copied above
    // for the same reason.
    MoveToField(instID);
    fntManager->SwitchToBlankFnt(fnt);
    UserInfoManager::Instance()->MoveToFntInven(instID);
    EventManager::Instance()->UpdateMaxCatAmount();
}

void LobbyManager::MoveToField(int fntInstID) {
    Furniture* fnt = fntManager ? fntManager->SearchFntByInstID(fntInstID) : nullptr;
    if (!fnt || !lobbyCatManager) return;
    const int sector = SectorRowOf(fnt->mapNum(), fnt->sectorNum());
    for (auto& cat : fnt->lobbyCats) {
        if (!cat) continue;
        engine::Vector2 to;
        int spot = 0;
        if (!OuterSpot(sector, to, spot)) break;
        const engine::Vector3 from = cat->transform()->position();
        cat->SetTweenJump({from.x, from.y}, to);
        // Sector and spot are updated together with the jump, since MoveToOuterSetor later picks
        // cats by these values.
        cat->curSector = sector;
        cat->curSpot = spot;
        lobbyCatManager->otherCats.push_back(cat);
    }
    fnt->lobbyCats.clear();
}

// Clears a slot for new furniture by sending the cats there to random outer spots. Sector 0 stands
// for no row and moves no one.
void LobbyManager::MoveToOuterSetor(int sectorNo) {
    if (!lobbyCatManager || sectorNo == 0) return;
    auto jump = [sectorNo](LobbyCat& cat) {
        engine::Vector2 to;
        int spot = 0;
        if (!OuterSpot(sectorNo, to, spot)) return;
        const engine::Vector3 from = cat.transform()->position();
        cat.SetTweenJump({from.x, from.y}, to);
        cat.curSector = sectorNo;
        cat.curSpot = spot;
    };
    for (auto& cat : lobbyCatManager->otherCats)
        if (cat && cat->curSector == sectorNo) jump(*cat);
    for (auto& cat : lobbyCatManager->fieldCatLst)
        if (cat && cat->curSector == sectorNo && cat->curSpot <= 4) jump(*cat);
}

void LobbyManager::ShowFurniture(int furnitureID) {
    if (LobbyUI* ui = lobbyUIManager()) ui->ShowFntShopBtn(furnitureID);
}

void LobbyManager::ShowNewFurniture(int id) {
    if (LobbyUI* ui = lobbyUIManager()) ui->NewFntBtn(id);
}

void LobbyManager::LackOfCost(CostType costType) {
    // Drops the selection and the preview first, so the window about missing money does not open
    // over a piece that cannot be paid for.
    DeselectFnt();
    if (LobbyUI* ui = lobbyUIManager()) ui->PopLackWindow(costType);
}

void LobbyManager::TryBuyShopProd(int costID, int rewardID) {
    engine::Ref<LobbyManager> self(this);
    // The purchase may be confirmed long after this call, so it holds a Ref and does nothing if
    // the lobby has gone. Without a UI to ask the player, it runs at once.
    auto buy = [self, costID, rewardID] {
        if (self) DealManager::RequestDeal(self.get(), costID, rewardID, nullptr);
    };
    if (LobbyUI* ui = lobbyUIManager())
        ui->PopShopProd(costID, rewardID, std::move(buy));
    else
        buy();
}

void LobbyManager::TryBuyItemProd(int costID, int rewardID) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopItemProd(costID, rewardID);
}

void LobbyManager::MakePreviewItem(int id) {
    if (LobbyUI* ui = lobbyUIManager()) ui->ShowPreviewItem(id);
}

void LobbyManager::SwitchUIMode() {
    if (curState == State::UImode) return;
    curState = State::UImode;
    LobbyUI* ui = lobbyUIManager();
    // The shade needs the UI's vector, so without a map manager or a UI this step is left out and
    // the mode still changes.
    if (lobbyMapManager && ui) lobbyMapManager->UiShadeConstrol(ui->GetVector(), true);
    if (fntManager) fntManager->SetFntUiMode(true);
}

void LobbyManager::SwitchLobbyMode() {
    if (curState == State::LobbyMode) return;
    curState = State::LobbyMode;
    // Leaving furniture mode ends any selection and preview, so no unplaced piece is left standing
    // in the room.
    DeselectFnt();
    LobbyUI* ui = lobbyUIManager();
    if (lobbyMapManager && ui) lobbyMapManager->UiShadeConstrol(ui->GetVector(), false);
    if (fntManager) fntManager->SetFntUiMode(false);
}

void LobbyManager::SellInvenFnt(int instId) {
    if (LobbyUI* ui = lobbyUIManager()) ui->SellFnt(instId);
}

void LobbyManager::UpgradeInvenFnt(int instId) {
    if (LobbyUI* ui = lobbyUIManager()) ui->UpgradeFntBtn(instId);
    EventManager::Instance()->UpdateUpPanel();
}

void LobbyManager::BuyInvenFnt(int id) {
    // The new piece and whatever the UI changes in answer to it belong to one edit. No price is
    // taken here.
    ProfileEdit edit;
    UserInfoManager::Instance()->AddInvenFntInfo(id);
    if (LobbyUI* ui = lobbyUIManager()) ui->BuyInvenFnt();
    EventManager::Instance()->UpdateUpPanel();
}

// ---- cats ----

void LobbyManager::SwichCats(int id) {
    if (!lobbyCatManager) return;
    // ChangeLeaderCat rearranges the line and returns the ID to store, so the profile follows the
    // line and not the requested id.
    UserInfoManager::Instance()->SetFirstCat(lobbyCatManager->ChangeLeaderCat(id));
}

void LobbyManager::CatInfo(int id) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopCatInfo(id);
}

void LobbyManager::PopCatWindow(int id, int archiveType, int archiveValue) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopCatWindow(id, archiveType, archiveValue);
}

void LobbyManager::PopHavingCatWindow(int id) {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopHavingCatWindow(id);
}

// ---- currencies ----

void LobbyManager::CatJellyFull() {
    if (LobbyUI* ui = lobbyUIManager()) ui->PopCatJellyFull();
}

void LobbyManager::ShowCatJellyTime() {
    if (LobbyUI* ui = lobbyUIManager()) ui->ShowCatJellyTime(std::nullopt);
}

void LobbyManager::ShowCatJellyTime(float time) {
    if (LobbyUI* ui = lobbyUIManager()) ui->ShowCatJellyTime(time);
}

void LobbyManager::AddCatJelly() {
    UserInfoManager* profile = UserInfoManager::Instance();
    // The clock first, so the one save of the reward holds both: a kill between two saves would
    // otherwise credit the same period again at the next start.
    profile->SaveTime();
    profile->EarnReward(RewardType::CatJelly, 1, 0);
    EventManager::Instance()->UpdateUpPanel();
}

// ---- stages and reset ----

void LobbyManager::StartStage(GameMode mode) {
    FadeCatFoot::Instance()->CloseFade();
    // Set before the scene change is requested, so the mode is in place whenever the stage scene
    // starts.
    GameData::Instance()->gameMode = mode;
    SceneChanger::ChangeScene("InGame");
}

void LobbyManager::StartRandomMode() {
    StartStage(GameMode::RandomMode);
}

void LobbyManager::StartStageMode() {
    StartStage(GameMode::StageMode);
}

void LobbyManager::StartPracticeMode() {
    StartStage(GameMode::PracticMode);
}

void LobbyManager::ResetRest() {
    UserInfoManager* profile = UserInfoManager::Instance();
    // The error_code form of remove does not throw, and a file that does not exist is not an
    // error, so a reset without a save goes through as well.
    const std::string path = profile->SaveFilePath();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A fresh record in memory at once: a refill or a pause during the scene wait would otherwise
    // write the old record back. The fresh record's own save goes too, so the logo starts anew.
    profile->Init();
    std::filesystem::remove(path, ec);
    // Destroying GameData drops its pop-up queue and callbacks, so nothing from the old game is
    // carried into the Logo scene.
    if (GameData* data = engine::FindObjectOfType<GameData>()) engine::Destroy(data->gameObject());
    SceneChanger::ChangeScene("Logo");
}
