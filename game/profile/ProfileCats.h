#pragma once
#include <vector>

#include "game/profile/CatInfo.h"

class UserInfo;
class UserInfoManager;

// The cats: base and furniture cats, the collectable cats, the train line, the gacha draw. The profile
// manager owns it over its record and forwards its operations; changes save through the manager, so they join
// its edits.
class ProfileCats {
public:
    ProfileCats(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    void AddPotentialNewCat(int ID);
    void AddFurnitureNewCat(int ID, bool isNew);
    void AddbaseCatInfo(const CatInfo& catInfo);
    void AddFntCatInfo(const CatInfo& catInfo);
    void AddRegisterCatID(int id);
    void AddRegisteritemID(int id);
    void SetCatLineList(const std::vector<int>& catList);
    void AddCatLineAmount();
    void AddCatIDs(int catID);
    void SetFirstCat(int catID);
    bool isBuyCat(int posID) const;
    int GetCatCount() const;
    bool IsCanBuyCount() const;
    int RandomCatID() const;
    void AddNoticeCat(int noticeCatID);

private:
    UserInfoManager& owner_;
    UserInfo& record_;
};
