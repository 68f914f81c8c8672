/*
 * Moves the player's furniture between two lists of the profile record, the field (placed in the
 * lobby) and the inventory, and raises its grades. A piece gets its instance ID from a counter
 * when it is created and keeps it through every move, so the ID finds it in either list. The
 * finders return pointers into those vectors, which the other methods use to edit, copy or erase.
 * Lobby sectors and the lists of new and registered furniture are kept here too.
 */
#include "game/profile/ProfileFurniture.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/GameData/GameData.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const DataFurnitureRow* FurnitureRow(int id) {
    // Null when the ID has no row, which callers check.
    return GameData::Instance()->dataFurniture.FindID(id);
}

// Grades index the six upgrade cost columns.
constexpr int kGradeTop = 6;

// The pointer goes straight into the vector and must not be used after an insert or erase there.
FurnitureInfo* FindByInstID(std::vector<FurnitureInfo>& list, int instID) {
    for (auto& f : list)
        if (f.instID == instID) return &f;
    return nullptr;
}

}  // namespace

FurnitureInfo ProfileFurniture::AddFieldFntInfo(int ID, int MapNum, int SectorNum) {
    // The piece takes the counter's current value and the counter moves on: at 12 the piece is 12
    // and the next will be 13. It starts unopened at grade 0.
    FurnitureInfo piece(record_.instFntID++, ID, MapNum, SectorNum);
    record_.fieldFntInfos.push_back(piece);
    owner_.SaveUserInfo();
    return piece;
}

void ProfileFurniture::AddInvenFntInfo(int ID) {
    const int instID = record_.instFntID++;
    record_.invenFntInfos.emplace_back(instID, ID, 0, 0);
    // Opening takes the new piece to grade 1 and saves, so no separate save is needed here.
    OpenFntInfo(instID);
}

void ProfileFurniture::OpenFntInfo(int instID) {
    FurnitureInfo* piece = FindFntInfoByInstID(instID);
    // Opening raises the grade, so a piece is opened once.
    if (!piece || piece->isOpened) return;
    piece->OpenFurniture();
    owner_.SaveUserInfo();
}

void ProfileFurniture::MoveToFntInven(int instID) {
    auto& field = record_.fieldFntInfos;
    if (FurnitureInfo* piece = FindFntInfoInFieldByInstID(instID)) {
        // Copied before the erase, which would leave the pointer on another piece or past the end.
        FurnitureInfo moved = *piece;
        moved.mapNum = 0;
        moved.sectorNum = 0;
        // Pointer minus data() is the piece's index in the vector.
        field.erase(field.begin() + (piece - field.data()));
        record_.invenFntInfos.push_back(moved);
    }
    owner_.SaveUserInfo();
}

void ProfileFurniture::MoveToFntField(int instID, int MapNum, int SectorNum) {
    auto& inven = record_.invenFntInfos;
    if (FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID)) {
        FurnitureInfo moved = *piece;
        // The record itself carries the slot: the lobby is rebuilt from it at the next start.
        moved.mapNum = MapNum;
        moved.sectorNum = SectorNum;
        inven.erase(inven.begin() + (piece - inven.data()));
        record_.fieldFntInfos.push_back(moved);
    }
    owner_.SaveUserInfo();
}

namespace {
// Raises a piece by one grade unless it is at its row's top (or has no row); the grade it has now.
int Upgrade(FurnitureInfo& piece) {
    const auto* row = FurnitureRow(piece.id);
    // The top is the smaller of the row's maximum and 6. With a maximum of 3, grade 2 rises to 3
    // and then stays; with a maximum of 8 it stops at 6.
    if (!row || piece.grade >= std::min(row->MaxGrade(), kGradeTop)) return piece.grade;
    piece.UpgradeFnt();
    return piece.grade;
}
}  // namespace

int ProfileFurniture::UpgradeFntInfoInField(int instID) {
    FurnitureInfo* piece = FindFntInfoInFieldByInstID(instID);
    if (!piece) return 0;
    const int before = piece->grade;
    const int grade = Upgrade(*piece);
    // A piece already at its top causes no save.
    if (grade != before) owner_.SaveUserInfo();
    return grade;
}

int ProfileFurniture::UpgradeFntInfoInInven(int instID) {
    FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID);
    if (!piece) return 0;
    const int before = piece->grade;
    const int grade = Upgrade(*piece);
    if (grade != before) owner_.SaveUserInfo();
    return grade;
}

std::optional<bool> ProfileFurniture::IsMaxGradeFnt(int instID) {
    // Uses the plain search, as the finders with logging would report an error for a piece that is
    // simply in the other list.
    FurnitureInfo* piece = FindByInstID(record_.invenFntInfos, instID);
    if (!piece) piece = FindByInstID(record_.fieldFntInfos, instID);
    if (!piece) {
        Log::Error("Furniture is not there");
        // No value covers both a missing piece and a missing row, so callers must not read it as
        // "not at the top".
        return std::nullopt;
    }
    const auto* row = FurnitureRow(piece->id);
    if (!row) {
        Log::Error("Can't Find " + std::to_string(piece->id));
        return std::nullopt;
    }
    return piece->grade >= row->MaxGrade();
}

void ProfileFurniture::RemoveInvenFnt(int instID) {
    auto& inven = record_.invenFntInfos;
    if (FurnitureInfo* piece = FindByInstID(inven, instID))
        inven.erase(inven.begin() + (piece - inven.data()));
}

FurnitureInfo* ProfileFurniture::FindFntInfoInInvenByInstID(int instID) {
    FurnitureInfo* piece = FindByInstID(record_.invenFntInfos, instID);
    if (!piece) Log::Error("Can't Find FntInfo In Inven");
    return piece;
}

FurnitureInfo* ProfileFurniture::FindFntInfoInFieldByInstID(int instID) {
    FurnitureInfo* piece = FindByInstID(record_.fieldFntInfos, instID);
    if (!piece) Log::Error("Can't Find FntInfo In Field");
    return piece;
}

FurnitureInfo* ProfileFurniture::FindFntInfoByInstID(int instID) {
    // The inventory is searched first, then the field; a piece sits in one of them at a time.
    if (FurnitureInfo* piece = FindFntInfoInInvenByInstID(instID)) return piece;
    if (FurnitureInfo* piece = FindByInstID(record_.fieldFntInfos, instID)) return piece;
    Log::Error("Can't Find FntInfo");
    return nullptr;
}

bool ProfileFurniture::IsThereFntInfoInFieldBySector(int sectorNo) const {
    return std::any_of(record_.fieldFntInfos.begin(), record_.fieldFntInfos.end(),
                       [sectorNo](const FurnitureInfo& f) { return f.sectorNum == sectorNo; });
}

int ProfileFurniture::GetCatAmountByFnt() const {
    int sum = 0;
    // Adds up the grades of placed pieces: 1, 3 and an unopened 0 give 4. Inventory pieces add
    // nothing.
    for (const auto& f : record_.fieldFntInfos) sum += f.grade;
    return sum;
}

void ProfileFurniture::AddNewFurnitureList(int id) {
    record_.newFntLst.push_back(id);
    owner_.SaveUserInfo();
}

void ProfileFurniture::AddRegisterFntID(int id) {
    record_.registerFntIDs.push_back(id);
    auto& fresh = record_.newFntLst;
    // Once registered, the furniture is no longer new, so one entry for it leaves that list.
    if (auto it = std::find(fresh.begin(), fresh.end(), id); it != fresh.end()) fresh.erase(it);
    owner_.SaveUserInfo();
}

void ProfileFurniture::AddSector(int SectorNum) {
    // A repeated sector must stop here, or catAmount would rise again for the same one.
    if (Contains(record_.sectors, SectorNum)) {
        Log::Error("SameSector");
        return;
    }
    record_.sectors.push_back(SectorNum);
    ++record_.catAmount;
    // Stays set until DoneNewSector puts it back to 0.
    record_.newSectorNo = SectorNum;
    owner_.SaveUserInfo();
}

void ProfileFurniture::DoneNewSector() {
    record_.newSectorNo = 0;
    owner_.SaveUserInfo();
}
