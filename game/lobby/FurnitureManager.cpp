/*
 * Keeps an object for each open slot of the house in furnitures and can show another piece in its
 * place as a preview. Init fills the list from the lobby layout in GameData; prefabs become
 * furniture in Make, whose callers decide which list the result joins. CallPreviewFnt hides the
 * slot's object and shows a piece from previewFnts. From there OffPreview goes back, or
 * ConfirmPreviewFnt moves the piece into furnitures and destroys the old object; both work on the
 * selection that CallPreviewFnt stored.
 */
#include "game/lobby/FurnitureManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby/Furniture.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(FurnitureManager, "FurnitureManager")

void FurnitureManager::Describe(engine::TypeBuilder<FurnitureManager>&) {}

namespace {
// Init loads this prefab name and SwitchToBlankFnt the next one; they differ in the case of the
// first letter, so a change to one does not cover the other.
const std::string kBlankAtBuild = "BlankFurniture";
const std::string kBlankSwapped = "blankFurniture";

engine::Vector2 At(const Furniture& fnt) {
    const engine::Vector3 p = fnt.transform()->position();
    return {p.x, p.y};
}
}  // namespace

// 0 when nothing is selected. ConfirmPreviewFnt and SwitchToBlankFnt can clear the selection, so a
// caller that needs the slot afterwards reads it first.
int FurnitureManager::selectedFntMapNum() const {
    return selectedFnt ? selectedFnt->mapNum() : 0;
}

int FurnitureManager::selectedFntSectorNum() const {
    return selectedFnt ? selectedFnt->sectorNum() : 0;
}

// Returns null, with an error logged, when the prefab does not load or carries no Furniture; in
// the second case the new object is destroyed again. The result is in neither list yet: the caller
// has to store it.
Furniture* FurnitureManager::Make(const std::string& resource, const FurnitureInfo& record,
                                  engine::Vector2 at, bool isFirstSeting) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_Furniture + resource);
    engine::GameObject* obj = prefab ? engine::Instantiate(prefab, gameObject()) : nullptr;
    Furniture* fnt = obj ? obj->GetComponent<Furniture>() : nullptr;
    if (!fnt) {
        engine::Log::Error("Can't Find " + StaticData::Path_Furniture + resource);
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    obj->transform()->SetPosition({at.x, at.y, 0});
    fnt->Init(record, isFirstSeting, at.y);
    return fnt;
}

// Entry 0 of a map's list is 0 while the map is closed; the entries from 1 on hold the instance ID
// in that slot, 0 for an empty one. For {1, 0, 37} slot 1 gets a blank at FurnitureVector(m, 0)
// and slot 2 the piece with instance ID 37 at FurnitureVector(m, 1). The list is appended to, not
// cleared, so a second call would add a second set.
void FurnitureManager::Init() {
    GameData* data = GameData::Instance();
    const LobbyInfo& lobby = data->lobbyInfo;
    for (size_t m = 0; m < lobby.availableSectors.size(); ++m) {
        const std::vector<int>& slots = lobby.availableSectors[m];
        if (slots.empty() || slots[0] == 0) continue;
        for (size_t k = 1; k < slots.size(); ++k) {
            const int mapIndex = static_cast<int>(m);
            const int slot = static_cast<int>(k);
            const engine::Vector2 at = data->FurnitureVector(mapIndex, slot - 1);
            // The blank prefab is used for ID 0, for an ID without a record, and for a record
            // whose kind has no data row, so a broken record still leaves an object in the slot.
            const FurnitureInfo* placed = slots[k] != 0 ? lobby.SearchFntInfoByInstID(slots[k]) : nullptr;
            const DataFurnitureRow* row = placed ? data->dataFurniture.FindID(placed->id) : nullptr;
            if (placed && !row) engine::Log::Error("Can't Find Furniture " + std::to_string(placed->id));
            Furniture* fnt = row ? Make(row->Name(), *placed, at, true)
                                 : Make(kBlankAtBuild, FurnitureInfo::EmptySlot(mapIndex, slot), at, true);
            if (fnt) furnitures.emplace_back(fnt);
        }
    }
}

// Picks at random among the pieces of the type; null when there is none. Range has to leave out
// its upper bound: with 3 matches the index may be 0 to 2.
Furniture* FurnitureManager::SearchFntByType(int Type) const {
    std::vector<Furniture*> found;
    for (const auto& f : furnitures)
        if (f && f->fntType() == Type) found.push_back(f.get());
    if (found.empty()) return nullptr;
    return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

// Several pieces can share an ID; the earliest in furnitures wins. Previews are not searched.
Furniture* FurnitureManager::SearchFntByID(int id) const {
    for (const auto& f : furnitures)
        if (f && f->ID() == id) return f.get();
    engine::Log::Info("No Furniture");
    return nullptr;
}

Furniture* FurnitureManager::SearchFntByInstID(int instid) const {
    for (const auto& f : furnitures)
        if (f && f->instID() == instid) return f.get();
    engine::Log::Info("No Furniture");
    return nullptr;
}

// Position and slot are copied before the destroy, and the caller must not use its reference after
// this call. Clearing selectedFnt keeps a later OffPreview from reaching for the destroyed object.
void FurnitureManager::SwitchToBlankFnt(Furniture& furniture) {
    const engine::Vector2 at = At(furniture);
    const int mapNum = furniture.mapNum();
    const int sectorNum = furniture.sectorNum();
    std::erase_if(furnitures, [&](const engine::Ref<Furniture>& f) { return f.get() == &furniture; });
    if (selectedFnt.get() == &furniture) selectedFnt = nullptr;
    engine::Destroy(furniture.gameObject());
    FurnitureInfo blank(0, 0, mapNum, sectorNum);
    if (Furniture* fnt = Make(kBlankSwapped, blank, at, false)) {
        fnt->SetUI(true);
        furnitures.emplace_back(fnt);
    }
}

void FurnitureManager::CallPreviewFnt(Furniture& SelectFnt, const FurnitureInfo& SelectInfo) {
    // Has to come before selectedFnt changes: OffPreview wakes just the current selection, so the
    // object hidden for an earlier preview would otherwise stay hidden.
    OffPreview();
    selectedFntInfo = SelectInfo;
    selectedFnt = &SelectFnt;
    const engine::Vector2 at = At(SelectFnt);
    Furniture* shown = nullptr;
    for (const auto& p : previewFnts) {
        if (!p) continue;
        // A preview with instance ID 7 serves record 7 alone. A shop preview, which has no
        // instance, needs the same kind and grade: one of ID 12, grade 1 does not serve ID 12,
        // grade 2.
        const bool match = p->instID() != 0 ? p->instID() == SelectInfo.instID
                                            : SelectInfo.instID == 0 && p->ID() == SelectInfo.id &&
                                                  p->grade() == SelectInfo.grade;
        if (match) {
            shown = p.get();
            break;
        }
    }
    if (shown) {
        shown->transform()->SetPosition({at.x, at.y, 0});
        shown->gameObject()->SetActive(true);
    } else {
        const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(SelectInfo.id);
        if (!row) {
            engine::Log::Error("Can't Find Furniture " + std::to_string(SelectInfo.id));
            return;
        }
        shown = Make(row->Name(), SelectInfo, at, false);
        if (!shown) return;
        previewFnts.emplace_back(shown);
    }
    // The preview stands in the slot for the record's slot-less copy; a placed one reads it later.
    shown->SetUI(SelectFnt.isUI);
    // Hidden last, so the early returns above leave the slot's own object in view. It is not
    // destroyed, because OffPreview may have to show it again.
    SelectFnt.gameObject()->SetActive(false);
}

// Selection and previews are kept, so the call can be repeated and a piece shown before can be
// reused.
void FurnitureManager::OffPreview() {
    if (selectedFnt) selectedFnt->gameObject()->SetActive(true);
    for (const auto& p : previewFnts)
        if (p) p->gameObject()->SetActive(false);
}

// Compares objects, not IDs; a confirmed piece has left previewFnts and gives false.
bool FurnitureManager::isPreviewFnt(const Furniture& fnt) const {
    return std::any_of(previewFnts.begin(), previewFnts.end(),
                       [&](const engine::Ref<Furniture>& p) { return p.get() == &fnt; });
}

int FurnitureManager::ConfirmPreviewFnt(int instIDByShop) {
    if (!selectedFnt) {
        engine::Log::Error("You got a bug about Range Fnt");
        return 0;
    }
    // The slot is read from the old object now, because that object is destroyed further down and
    // the new piece takes over its place through SetCoord.
    selectedFntInfo.mapNum = selectedFnt->mapNum();
    selectedFntInfo.sectorNum = selectedFnt->sectorNum();
    Furniture* match = nullptr;
    bool matchHidden = false;
    for (const auto& p : previewFnts) {
        if (!p) continue;
        // A shop record (no instance) never takes the preview of an owned piece of the same kind.
        const bool same = selectedFntInfo.instID != 0 ? p->instID() == selectedFntInfo.instID
                                                      : p->instID() == 0 && p->ID() == selectedFntInfo.id;
        if (!same) {
            p->gameObject()->SetActive(false);
        } else if (p->gameObject()->activeSelf()) {
            // A visible match beats a hidden one wherever it stands in the list. Grade is not
            // compared here, so shop previews of one kind in grades 1 and 2 both match, and the
            // one on show is taken.
            match = p.get();
            matchHidden = false;
        } else if (!match) {
            match = p.get();
            matchHidden = true;
        }
    }
    if (!match) {
        engine::Log::Error("You got a bug about Range Fnt");
        return 0;
    }
    if (matchHidden) engine::Log::Error("something Wrong");
    match->gameObject()->SetActive(true);
    if (selectedFntInfo.instID == 0) match->SetinstID(instIDByShop);
    match->SetCoord(selectedFntInfo.mapNum, selectedFntInfo.sectorNum);
    // The piece must leave previewFnts, or the next OffPreview would hide it although it is now
    // placed.
    std::erase_if(previewFnts, [match](const engine::Ref<Furniture>& p) { return p.get() == match; });
    furnitures.emplace_back(match);
    Furniture* old = selectedFnt.get();
    std::erase_if(furnitures, [old](const engine::Ref<Furniture>& f) { return f.get() == old; });
    selectedFnt = nullptr;
    engine::Destroy(old->gameObject());
    match->SetUI(true);

    // Placing an owned piece passes 0 and so neither opens it nor brings its cat again.
    if (instIDByShop != 0) {
        match->OpenFnt();
        // A bought furniture can bring a cat; row 0 brings none.
        if (const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(match->ID()))
            if (row->involveCatID() != 0)
                UserInfoManager::Instance()->AddFurnitureNewCat(row->involveCatID(), true);
    }
    if (match->instID() == 0) engine::Log::Error("You got a bug about Range Fnt");
    return match->instID();
}

void FurnitureManager::RangeFurnitureCat() {
    for (const auto& f : furnitures)
        if (f) f->RangeThisCat();
}

// Previews are left out; they take the mode from the slot's object in CallPreviewFnt.
void FurnitureManager::SetFntUiMode(bool isOn) {
    for (const auto& f : furnitures)
        if (f) f->SetUI(isOn);
}
