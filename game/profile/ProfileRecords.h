#pragma once
#include "game/foundation/ConditionType.h"

class UserInfo;
class UserInfoManager;

// Stage progress, best scores, grand slams, the UI level, counters, tutorials seen, and the
// conditions that compare them. The profile manager owns it over its record and forwards its
// operations; changes save through the manager, so they join its edits.
class ProfileRecords {
public:
    ProfileRecords(UserInfoManager& owner, UserInfo& record) : owner_(owner), record_(record) {}

    bool CheckCondition(ConditionType conditionType, int conditionValue) const;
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
    void AddWonCut(int cutNum);

private:
    UserInfoManager& owner_;
    UserInfo& record_;
};
