#pragma once
#include <optional>

#include "game/profile/FurnitureInfo.h"

class UserInfo;
class UserInfoManager;

// The lobby house: furniture placed and in the inventory, announced furniture, open maps. The profile manager
// owns it over its record and forwards its operations; changes save through the manager, so they join its
// edits.
class ProfileFurniture {
public:
    ProfileFurniture(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    FurnitureInfo AddFieldFntInfo(int ID, int MapNum, int SectorNum);
    void AddInvenFntInfo(int ID);
    void OpenFntInfo(int instID);
    void MoveToFntInven(int instID);
    // Out of the inventory into slot (MapNum, SectorNum).
    void MoveToFntField(int instID, int MapNum, int SectorNum);
    // Up one grade below the row's top; the grade now, 0 when there is no such piece.
    int UpgradeFntInfoInField(int instID);
    int UpgradeFntInfoInInven(int instID);
    std::optional<bool> IsMaxGradeFnt(int instID);
    void RemoveInvenFnt(int instID);  // no save
    FurnitureInfo* FindFntInfoInInvenByInstID(int instID);
    FurnitureInfo* FindFntInfoInFieldByInstID(int instID);
    FurnitureInfo* FindFntInfoByInstID(int instID);
    bool IsThereFntInfoInFieldBySector(int sectorNo) const;
    int GetCatAmountByFnt() const;
    void AddNewFurnitureList(int id);
    void AddRegisterFntID(int id);
    void AddSector(int SectorNum);
    void DoneNewSector();

private:
    UserInfoManager& owner_;
    UserInfo& record_;
};
