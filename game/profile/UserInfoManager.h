/*
 * Gives the game one object that holds the player record in memory, answers questions about it and
 * passes changes to six parts for currencies, clock, furniture, cats, shop and records. A part is
 * constructed with this manager and the record, and the forwarding methods are one-line calls into
 * it, so the rules of an operation live in the part. Simple accessors read userInfo_ directly.
 * Init has to run before they show the saved player. Related changes can be grouped in a
 * ProfileEdit, which holds the file write back until the outermost edit ends, while calls marked
 * "no save" need a later save.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameData/GameData.h"
#include "game/foundation/ConditionType.h"
#include "game/foundation/CostType.h"
#include "game/foundation/GameTimer.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/RewardType.h"
#include "game/profile/ProfileCats.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileCurrencies.h"
#include "game/profile/ProfileFurniture.h"
#include "game/profile/ProfileRecords.h"
#include "game/profile/ProfileShop.h"
#include "game/profile/UserInfo.h"

// Owns the player record and its save file. Every change goes through here and, unless its
// description says otherwise, writes the whole file before returning.
class UserInfoManager : public MonoSingleton<UserInfoManager>,
                        public GameData::Profile,
                        public GameTimer::Account {
public:
    // Start-up, once, right after the repository's: loads the save file or, on the first run (or
    // after an unreadable file was moved aside), opens map 1 and registers base cat 1.
    void Init() override;

    // Overlays the save file onto the record. False, with the record untouched, when the file
    // cannot be read or parsed.
    bool LoadUserInfo();
    // Writes the whole record, or, inside a ProfileEdit, when the outermost edit ends.
    void SaveUserInfo();
    // The daily check: a later calendar date than the last start's resets the daily counters.
    void UpdateLastAccessDate() { clock_.UpdateLastAccessDate(); }
    // Forwards straight to the clock part without comparing dates here; UpdateLastAccessDate is
    // the entry that makes the date check.
    void GetReadyNewDay() { clock_.GetReadyNewDay(); }
    // The cat jelly clock across pauses; neither saves by itself.
    void SaveTime() override { clock_.SaveTime(); }
    void LoadTime() { clock_.LoadTime(); }

    // The settings setters carry no exception note, so by the class rule each call writes the
    // whole file. Use the combined setter or a ProfileEdit when sound and music change together.
    void SetSound(bool sound);
    void SetMusic(bool music);
    void SetSoundMusic(bool sound, bool music);
    void SetControlPad(bool isControl);
    void SetControlPadPositionNo(int posNo);
    void SetColorBlind(bool on);

    // Notifications of the application's state.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Currencies.
    std::optional<bool> CheckCost(CostType costType, int cost) const {
        // The result has three outcomes, so a plain if on it is a trap: an optional holding false
        // still converts to true. Test that a value is present first, then read the bool inside
        // it.
        return currencies_.CheckCost(costType, cost);
    }
    // Returns nothing, so the caller cannot learn from it whether the balance covered the cost.
    // Ask CheckCost beforehand with the same type and amount.
    void SpendCost(CostType costType, int cost) { currencies_.SpendCost(costType, cost); }
    void EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2) override {
        // Implements a virtual of one of the bases, so a change of signature here has to be made
        // in that interface too.
        currencies_.EarnReward(rewardType, rewardValue1, rewardValue2);
    }
    // The gain stays in memory until a later save writes the record; a caller that must not lose
    // it follows up with SaveUserInfo.
    void AddCatJelly(int money) { currencies_.AddCatJelly(money); }  // capped, no save
    bool isMaxCatJelly() const override { return currencies_.isMaxCatJelly(); }
    bool CheckCondition(ConditionType conditionType, int conditionValue) const {
        // Conditions are judged by the records part, although costs and rewards just above go to
        // the currencies part.
        return records_.CheckCondition(conditionType, conditionValue);
    }

    // Furniture.
    FurnitureInfo AddFieldFntInfo(int ID, int MapNum, int SectorNum) {
        // The furniture entry comes back by value. Editing the returned object leaves the record
        // as it is; use one of the Find calls to reach the stored entry.
        return furniture_.AddFieldFntInfo(ID, MapNum, SectorNum);
    }
    // The add calls take an ID, while opening, moving, upgrading and removing take an instID. Both
    // are plain ints, so the compiler will not notice if one is passed for the other.
    void AddInvenFntInfo(int ID) { furniture_.AddInvenFntInfo(ID); }
    void OpenFntInfo(int instID) { furniture_.OpenFntInfo(instID); }
    void MoveToFntInven(int instID) { furniture_.MoveToFntInven(instID); }
    void MoveToFntField(int instID, int MapNum, int SectorNum) {
        // Three ints in a row: instance first, then map, then sector, the same map and sector
        // order as AddFieldFntInfo.
        furniture_.MoveToFntField(instID, MapNum, SectorNum);
    }
    // Field and inventory have separate upgrade calls, so the caller must know which list holds
    // the instance before choosing one. The int result is passed on from the furniture part
    // unchanged.
    int UpgradeFntInfoInField(int instID) { return furniture_.UpgradeFntInfoInField(instID); }
    int UpgradeFntInfoInInven(int instID) { return furniture_.UpgradeFntInfoInInven(instID); }
    // An optional bool again, to be read as with CheckCost: having a value and the value being
    // true are two different questions.
    std::optional<bool> IsMaxGradeFnt(int instID) { return furniture_.IsMaxGradeFnt(instID); }
    void RemoveInvenFnt(int instID) { furniture_.RemoveInvenFnt(instID); }  // no save
    // Pointers into the record, valid until it next changes.
    FurnitureInfo* FindFntInfoInInvenByInstID(int instID) {
        // The pointer is not const, so a caller can alter the entry in place. Such an edit goes
        // through none of the saving calls, so SaveUserInfo has to follow it. Do not keep the
        // pointer across an add, move or remove.
        return furniture_.FindFntInfoInInvenByInstID(instID);
    }
    FurnitureInfo* FindFntInfoInFieldByInstID(int instID) {
        return furniture_.FindFntInfoInFieldByInstID(instID);
    }
    FurnitureInfo* FindFntInfoByInstID(int instID) { return furniture_.FindFntInfoByInstID(instID); }
    bool IsThereFntInfoInFieldBySector(int sectorNo) const {
        return furniture_.IsThereFntInfoInFieldBySector(sectorNo);
    }
    // catAmount() adds this to the count stored in the record. That accessor and the catAmount
    // field seen through userInfo() therefore differ whenever this is not zero.
    int GetCatAmountByFnt() const { return furniture_.GetCatAmountByFnt(); }
    void AddNewFurnitureList(int id) { furniture_.AddNewFurnitureList(id); }
    void AddRegisterFntID(int id) { furniture_.AddRegisterFntID(id); }

    // Cats.
    void AddPotentialNewCat(int ID) { cats_.AddPotentialNewCat(ID); }
    void AddFurnitureNewCat(int ID, bool isNew) { cats_.AddFurnitureNewCat(ID, isNew); }
    // Base cats and furniture cats are kept in two lists, read back through baseCatInfos() and
    // fntCatInfos(); pick the add call that matches the list the cat belongs to.
    void AddbaseCatInfo(const CatInfo& catInfo) { cats_.AddbaseCatInfo(catInfo); }
    void AddFntCatInfo(const CatInfo& catInfo) { cats_.AddFntCatInfo(catInfo); }
    void AddRegisterCatID(int id) { cats_.AddRegisterCatID(id); }
    // Item registration is handled by the cats part, next to cat registration, and not by the
    // currencies part that adds and spends items.
    void AddRegisteritemID(int id) { cats_.AddRegisteritemID(id); }
    void SetCatLineList(const std::vector<int>& catList) { cats_.SetCatLineList(catList); }
    void AddCatLineAmount() { cats_.AddCatLineAmount(); }
    void AddCatIDs(int catID) { cats_.AddCatIDs(catID); }
    void SetFirstCat(int catID) { cats_.SetFirstCat(catID); }
    bool isBuyCat(int posID) const { return cats_.isBuyCat(posID); }
    int GetCatCount() const { return cats_.GetCatCount(); }
    bool IsCanBuyCount() const { return cats_.IsCanBuyCount(); }
    int RandomCatID() const { return cats_.RandomCatID(); }
    void AddNoticeCat(int noticeCatID) { cats_.AddNoticeCat(noticeCatID); }

    // Maps.
    void AddSector(int SectorNum) { furniture_.AddSector(SectorNum); }
    // The map operations live in the furniture part; there is no separate part for maps.
    void DoneNewSector() { furniture_.DoneNewSector(); }

    // Items.
    void AddItem(int id, int count) { currencies_.AddItem(id, count); }  // no save
    // Unlike AddItem this takes no count, so how much one call uses up is decided in the
    // currencies part. The change waits in memory for a later save.
    void SpendItem(int id) { currencies_.SpendItem(id); }                // no save

    // Shop parts 0 to 5: bell, catnip, cat jelly, item, furniture, special.
    void ChecklastProdTime(int No) { shop_.ChecklastProdTime(No); }
    // An empty result is different from zero seconds. Check for a value before dereferencing,
    // because reading an empty optional with the star operator is undefined behaviour.
    std::optional<double> ShopPartSecondsToRefresh(int part) const { return shop_.SecondsToRefresh(part); }
    void ResetProductIsBoll(int shopListArr) { shop_.ResetProductIsBoll(shopListArr); }
    void ShopListIsOpen(int shopPanAddress) { shop_.ShopListIsOpen(shopPanAddress); }
    // Product slot `slot` of a part's current list was bought; cleared when the part refreshes.
    bool IsShopProdSold(int part, int slot) const { return shop_.IsShopProdSold(part, slot); }
    // Expects the same part and slot pair, in the same order, that IsShopProdSold is asked with.
    void SoldShopProd(int part, int slot) { shop_.SoldShopProd(part, slot); }

    // Stages and scores.
    void NextStage() { records_.NextStage(); }
    int RandomStageID(bool isNew) const { return records_.RandomStageID(isNew); }
    bool StageExpend(int scoreCount) { return records_.StageExpend(scoreCount); }
    void SetLevelUpGameLevel(int setLevel) { records_.SetLevelUpGameLevel(setLevel); }
    bool UpdateHighScore(int stageNo, int Score) { return records_.UpdateHighScore(stageNo, Score); }
    bool UpdateTodayHighScore(int stageNo, int Score) {
        return records_.UpdateTodayHighScore(stageNo, Score);
    }
    bool UpdateStageHighScore(int stageNo, int Score) {
        // Of the three score updates this is the one that does not save. A new stage best reaches
        // the file only with a later save, so end the sequence with a saving call or SaveUserInfo.
        return records_.UpdateStageHighScore(stageNo, Score);
    }  // no save
    void AddTodayScore(int score) { records_.AddTodayScore(score); }
    void SetLatelyHighScore(int score) { records_.SetLatelyHighScore(score); }
    // Asks the records part, whereas highScore() returns the stored field as it is. Check the part
    // before replacing one with the other.
    int GetHighScore() const { return records_.GetHighScore(); }
    void UpdateStageGrandSlam(int stageNo) { records_.UpdateStageGrandSlam(stageNo); }
    bool GetStageGrandSlam(int stageNo) const { return records_.GetStageGrandSlam(stageNo); }
    int GetGrandSlamCount() const { return records_.GetGrandSlamCount(); }
    void AddTodayGrandSlam() { records_.AddTodayGrandSlam(); }
    int UILevelUp(int level) { return records_.UILevelUp(level); }
    void DoneUILevelUp() { records_.DoneUILevelUp(); }
    // By the class rule each of these counters costs a full file write. When several go up at the
    // same moment, put a ProfileEdit around them so that one write covers them.
    void AddGamecount() { records_.AddGamecount(); }
    void AddHitHighDieCount() { records_.AddHitHighDieCount(); }
    void AddFallDieCount() { records_.AddFallDieCount(); }
    void AddEdgeDieCount() { records_.AddEdgeDieCount(); }
    void AddCatHitDieCount() { records_.AddCatHitDieCount(); }
    void AddAdSeenCount() { records_.AddAdSeenCount(); }
    void AddGachaCount() { records_.AddGachaCount(); }
    void AddGachaPickCount() { records_.AddGachaPickCount(); }
    void SetSeeAD50() { records_.SetSeeAD50(); }
    void SeenToturial(int no) { records_.SeenToturial(no); }

    // The save file of this run.
    std::string SaveFilePath() const;
    const std::string& dataPathString() const { return dataPathString_; }
    const std::string& nationCode() const override { return nationCode_; }
    // A live reference and not a snapshot: later changes show through it. Copy the values that
    // must be compared before and after an operation.
    const UserInfo& userInfo() const { return userInfo_; }

    // Read-only views of the record.
    int catJelly() const { return userInfo_.catJelly; }
    int catnip() const { return userInfo_.catnip; }
    int bell() const { return userInfo_.bell; }
    // The list accessors return references to the record's own vectors. Adding or removing entries
    // while looping over one invalidates the iterators, so copy the list first if the loop body
    // changes it.
    const std::vector<int>& sectors() const override { return userInfo_.sectors; }
    const std::vector<ItemInfo>& invenItemInfos() const { return userInfo_.invenItemInfos; }
    const std::vector<FurnitureInfo>& invenFntInfos() const { return userInfo_.invenFntInfos; }
    const std::vector<FurnitureInfo>& fieldFntInfos() const override { return userInfo_.fieldFntInfos; }
    const std::vector<CatInfo>& baseCatInfos() const override { return userInfo_.baseCatInfos; }
    const std::vector<CatInfo>& fntCatInfos() const { return userInfo_.fntCatInfos; }
    // Cats the lobby can hold: one per opened map plus the grades of the placed furniture.
    int catAmount() const { return userInfo_.catAmount + GetCatAmountByFnt(); }
    int catLineAmount() const { return userInfo_.catLineAmount; }
    const std::vector<int>& registerFntIDs() const { return userInfo_.registerFntIDs; }
    const std::vector<int>& registerItemIDs() const { return userInfo_.registerItemIDs; }
    const std::vector<int>& registerCatIDs() const { return userInfo_.registerCatIDs; }
    const std::vector<int>& doneConditionIDs() const { return userInfo_.doneConditionIDs; }
    int clearStage() const override { return userInfo_.clearStage; }
    int newSectorNo() const { return userInfo_.newSectorNo; }
    const std::vector<int>& newFntLst() const { return userInfo_.newFntLst; }
    const std::vector<int>& catLineIDList() const { return userInfo_.catLineIDList; }
    int uilevel() const { return userInfo_.UILevel; }
    bool isUILevelUp() const { return userInfo_.isUILevelUp; }
    bool soundOnOff() const { return userInfo_.soundOnOff; }
    bool musicOnOff() const { return userInfo_.musicOnOff; }
    bool isControlPad() const { return userInfo_.isControlPad; }
    bool isColorBlind() const { return userInfo_.isColorBlind; }
    int padPositionNo() const { return userInfo_.padPositionNo; }
    bool isADAgree() const { return userInfo_.isADAgree; }
    // A vector of bool packs its elements into bits, so callers cannot take the address of an
    // entry; read entries by value.
    const std::vector<bool>& shopPartIsOpen() const { return userInfo_.ShopPartIsOpen; }
    const std::vector<int>& shopPartNum() const { return userInfo_.ShopPartNum; }
    int gameCount() const { return userInfo_.gameCount; }
    const std::vector<int>& catIDs() const { return userInfo_.catIDs; }
    int gameLevel() const { return userInfo_.gameLevel; }
    int hitHighDieCount() const { return userInfo_.hitHighDieCount; }
    int fallDieCount() const { return userInfo_.fallDieCount; }
    int edgeDieCount() const { return userInfo_.edgeDieCount; }
    int catHitDiecount() const { return userInfo_.catHitDiecount; }
    const std::string& lastAccessDate() const { return userInfo_.lastAccessDate; }
    const std::string& firstAccessDate() const { return userInfo_.firstAccessDate; }
    int highScore() const { return userInfo_.highScore; }
    const std::vector<int>& todayScores() const { return userInfo_.todayScores; }
    int todayHighScoreCount() const { return userInfo_.todayHighScoreCount; }
    int todayHighScore() const { return userInfo_.todayHighScore; }
    int todayGameCount() const { return userInfo_.todayGameCount; }
    int latelyHighScore() const { return userInfo_.latelyHighScore; }
    int timeIntervalDay() const { return userInfo_.timeIntervalDay; }
    int gachaCount() const { return userInfo_.gachaCount; }
    int gachaPickcount() const { return userInfo_.gachaPickcount; }
    const std::vector<int>& listStageHigh() const { return userInfo_.listStageHigh; }
    const std::vector<int>& listStageGrandSlam() const { return userInfo_.listStageGrandSlam; }
    int todayGrandSlamCount() const { return userInfo_.todayGrandSlamCount; }
    bool isSeenTodayAD50() const { return userInfo_.isSeenTodayAD50; }
    int stageLimit() const { return userInfo_.stageLimit; }
    const std::vector<int>& noticeArchiveCatList() const { return userInfo_.noticeArchiveCatList; }
    const std::vector<int>& wonCutNums() const { return userInfo_.wonCutNums; }
    // A change placed among the read-only views: it goes to the records part and falls under the
    // class's saving rule.
    void AddWonCut(int cutNum) { records_.AddWonCut(cutNum); }
    int adSeenCount() const { return userInfo_.adSeenCount; }
    const std::vector<bool>& listSeenTutorial() const { return userInfo_.listSeenTutorial; }

protected:
    // The platform reports a started application as not paused.
    void Start() override;

private:
    // ProfileEdit needs the private edit depth and the unsaved flag to nest edits and to trigger
    // the delayed write.
    friend class ProfileEdit;

    std::string dataPathString_;
    bool pauseHeard_ = false;  // listening to the platform's background notices
    // Must stay declared above the parts. Members are initialised in declaration order, and the
    // parts receive this record when they are constructed.
    UserInfo userInfo_;
    std::string nationCode_;
    // With two nested edits the depth is 2, and a save request only marks the record unsaved.
    // Ending the inner edit brings the depth to 1 and writes nothing; ending the outer one brings
    // it to 0 and lets the single write happen.
    int editDepth_ = 0;     // open ProfileEdits
    bool unsaved_ = false;  // a change inside them waits for the outermost one's end

    // The operations, in small parts over the record; the members above forward to them.
    ProfileCurrencies currencies_{*this, userInfo_};
    // The manager is still under construction when it is handed over, and parts declared further
    // down do not exist yet. A part's constructor must therefore not call back into the manager's
    // forwarding methods.
    ProfileClock clock_{*this, userInfo_};
    ProfileFurniture furniture_{*this, userInfo_};
    ProfileCats cats_{*this, userInfo_};
    ProfileShop shop_{*this, userInfo_};
    ProfileRecords records_{*this, userInfo_};
};
