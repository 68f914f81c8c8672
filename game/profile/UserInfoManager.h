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
#include "game/profile/UserInfo.h"

// Owns the player record and its save file. Every change goes through here and, unless its
// description says otherwise, writes the whole file before returning.
class UserInfoManager : public MonoSingleton<UserInfoManager>, public GameData::Profile, public GameTimer::Account {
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
    void UpdateLastAccessDate();
    void GetReadyNewDay();
    // The cat jelly clock across pauses; neither saves by itself.
    void SaveTime() override;
    void LoadTime();

    void SetSound(bool sound);
    void SetMusic(bool music);
    void SetSoundMusic(bool sound, bool music);
    void SetControlPad(bool isControl);
    void SetControlPadPositionNo(int posNo);

    // Notifications of the application's state.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Currencies.
    std::optional<bool> CheckCost(CostType costType, int cost) const;
    void SpendCost(CostType costType, int cost);
    void EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2) override;
    void AddCatJelly(int money);  // capped, no save
    bool isMaxCatJelly() const override;
    bool CheckCondition(ConditionType conditionType, int conditionValue) const;

    // Furniture.
    FurnitureInfo AddFieldFntInfo(int ID, int MapNum, int SectorNum);
    void AddInvenFntInfo(int ID);
    void OpenFntInfo(int instID);
    void MoveToFntInven(int instID);
    void MoveToFntField(int instID);
    int UpgradeFntInfoInField(int instID);
    void UpgradeFntInfoInInven(int instID);
    std::optional<bool> IsMaxGradeFnt(int instID);
    void RemoveInvenFnt(int instID);  // no save
    // Pointers into the record, valid until it next changes.
    FurnitureInfo* FindFntInfoInInvenByInstID(int instID);
    FurnitureInfo* FindFntInfoInFieldByInstID(int instID);
    FurnitureInfo* FindFntInfoByInstID(int instID);
    bool IsThereFntInfoInFieldBySector(int sectorNo) const;
    int GetCatAmountByFnt() const;
    void AddNewFurnitureList(int id);
    void AddRegisterFntID(int id);

    // Cats.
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

    // Maps.
    void AddSector(int SectorNum);
    void DoneNewSector();

    // Items.
    void AddItem(int id, int count);  // no save
    void SpendItem(int id);           // no save

    // Shop parts 0 to 5: bell, catnip, cat jelly, item, furniture, special.
    void ChecklastProdTime(int No);
    void ResetProductIsBoll(int shopListArr);
    void ShopListIsOpen(int shopPanAddress);

    // Stages and scores.
    void NextStage();
    int RandomStageID(bool isNew) const;
    bool StageExpend(int scoreCount);
    void SetLevelUpGameLevel(int setLevel);
    bool UpdateHighScore(int stageNo, int Score);
    bool UpdateTodayHighScore(int stageNo, int Score);
    bool UpdateStageHighScore(int stageNo, int Score);  // no save
    void AddTodayScore(int score);
    void SetLatelyHighScore(int score);
    int GetHighScore() const;
    void UpdateStageGrandSlam(int stageNo);
    bool GetStageGrandSlam(int stageNo) const;
    int GetGrandSlamCount() const;
    void AddTodayGrandSlam();
    int UILevelUp(int level);
    void DoneUILevelUp();
    void AddGamecount();
    void AddHitHighDieCount();
    void AddFallDieCount();
    void AddEdgeDieCount();
    void AddCatHitDieCount();
    void AddAdSeenCount();
    void AddGachaCount();
    void AddGachaPickCount();
    void SetSeeAD50();
    void SeenToturial(int no);

    // The save file of this run.
    std::string SaveFilePath() const;
    const std::string& dataPathString() const { return dataPathString_; }
    const std::string& nationCode() const override { return nationCode_; }
    const UserInfo& userInfo() const { return userInfo_; }

    // Read-only views of the record.
    int catJelly() const { return userInfo_.catJelly; }
    int catnip() const { return userInfo_.catnip; }
    int bell() const { return userInfo_.bell; }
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
    int padPositionNo() const { return userInfo_.padPositionNo; }
    bool isADAgree() const { return userInfo_.isADAgree; }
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
    int adSeenCount() const { return userInfo_.adSeenCount; }
    const std::vector<bool>& listSeenTutorial() const { return userInfo_.listSeenTutorial; }

protected:
    // The platform reports a started application as not paused.
    void Start() override;

private:
    friend class ProfileEdit;

    bool ShopPartValid(int part) const {
        return part >= 0 && part < static_cast<int>(userInfo_.ShopPartNum.size());
    }

    std::string dataPathString_;
    bool pauseHeard_ = false;  // listening to the platform's background notices
    UserInfo userInfo_;
    std::string nationCode_;
    int editDepth_ = 0;     // open ProfileEdits
    bool unsaved_ = false;  // a change inside them waits for the outermost one's end
};
