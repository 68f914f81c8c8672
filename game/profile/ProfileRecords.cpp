/*
 * Keeps scores, stage progress, grand slams and the play counters in the profile record, and
 * answers unlock conditions from them. Per-stage figures sit in arrays indexed by a slot derived
 * from the stage number, and a stage outside the arrays is skipped. A score flows from the overall
 * or daily best down to the stage best, and the method that accepted it saves.
 * UpdateStageGrandSlam combines several of these steps in one edit.
 */
#include "game/profile/ProfileRecords.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/GameData/StaticData.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

namespace {

int StageSlot(int stageNo) {
    // The remainder drops the offset that RandomStageID adds: if the offset were 1000, stage 1007
    // would use slot 7.
    return stageNo % StaticData::stageOffSet;
}

bool SlotRecorded(int slot) {
    // Guards the array accesses below; a negative stage number gives a zero or negative remainder
    // in C++.
    return slot >= 0 && slot < StaticData::stageMaxCount;
}

}  // namespace

bool ProfileRecords::CheckCondition(ConditionType conditionType, int conditionValue) const {
    const UserInfo& u = record_;
    switch (conditionType) {
        case ConditionType::BestScore:
            return u.highScore >= conditionValue;
        case ConditionType::GrandSlam:
            return GetGrandSlamCount() >= conditionValue;
        case ConditionType::HitHighCount:
            return u.hitHighDieCount >= conditionValue;
        case ConditionType::FallingCount:
            return u.fallDieCount >= conditionValue;
        case ConditionType::EdgeHitCount:
            return u.edgeDieCount >= conditionValue;
        case ConditionType::CatHitcount:
            return u.catHitDiecount >= conditionValue;
        case ConditionType::GameCount:
            return u.gameCount >= conditionValue;
        case ConditionType::ADCount:
            return u.adSeenCount >= conditionValue;
        default:
            // An unknown condition counts as not met.
            return false;
    }
}

void ProfileRecords::NextStage() {
    // At the last stage nothing changes and nothing is saved.
    if (record_.clearStage >= StaticData::MaxStage) return;
    ++record_.clearStage;
    owner_.SaveUserInfo();
}

int ProfileRecords::RandomStageID(bool isNew) const {
    // Levels 0 and 1 give the two tutorial stages whatever isNew says.
    if (record_.gameLevel == 0) return StaticData::tutorialStage1;
    if (record_.gameLevel == 1) return StaticData::tutorialStage2;
    const int limit = record_.stageLimit;
    if (limit <= 0) return StaticData::stageOffSet;
    // The newest open stage: with a limit of 5 this is the offset plus 4.
    if (isNew) return StaticData::stageOffSet + limit - 1;
    return StaticData::stageOffSet + engine::Random::Range(StaticData::stageMinNo, limit);
}

bool ProfileRecords::StageExpend(int scoreCount) {
    // A new stage opens for a score of at least 5 while the limit is below its maximum; true tells
    // the caller that one did.
    if (scoreCount < 5 || record_.stageLimit >= StaticData::stageCurMaxNo) return false;
    ++record_.stageLimit;
    owner_.SaveUserInfo();
    return true;
}

void ProfileRecords::SetLevelUpGameLevel(int setLevel) {
    record_.gameLevel = setLevel;
    owner_.SaveUserInfo();
}

bool ProfileRecords::UpdateHighScore(int stageNo, int Score) {
    UserInfo& u = record_;
    // A full score is always announced; the stored best still never goes down.
    if (!(u.highScore < Score || Score == StaticData::catMaxCount)) return false;
    u.highScore = std::max(u.highScore, Score);
    ++u.todayHighScoreCount;
    // Raising today's best as well makes UpdateTodayHighScore refuse the same score afterwards, so
    // it isn't counted twice, unless it is a full score.
    u.todayHighScore = std::max(u.todayHighScore, Score);
    UpdateStageHighScore(stageNo, Score);
    owner_.SaveUserInfo();
    return true;
}

bool ProfileRecords::UpdateTodayHighScore(int stageNo, int Score) {
    UserInfo& u = record_;
    // A score below today's best returns here, before the stage best is looked at.
    if (!(u.todayHighScore < Score || Score == StaticData::catMaxCount)) return false;
    u.todayHighScore = std::max(u.todayHighScore, Score);
    ++u.todayHighScoreCount;
    UpdateStageHighScore(stageNo, Score);
    owner_.SaveUserInfo();
    return true;
}

bool ProfileRecords::UpdateStageHighScore(int stageNo, int Score) {
    const int slot = StageSlot(stageNo);
    if (!SlotRecorded(slot)) return false;
    int& best = record_.listStageHigh[static_cast<size_t>(slot)];
    // An equal score is no new best. This method doesn't save; the two callers above do.
    if (best >= Score) return false;
    best = Score;
    return true;
}

void ProfileRecords::AddTodayScore(int score) {
    record_.todayScores.push_back(score);
    owner_.SaveUserInfo();
}

void ProfileRecords::SetLatelyHighScore(int score) {
    record_.latelyHighScore = score;
    owner_.SaveUserInfo();
}

int ProfileRecords::GetHighScore() const {
    // Works from today's scores alone and gives 0 when there are none; the stored highScore is not
    // read.
    int best = 0;
    for (int s : record_.todayScores) best = std::max(best, s);
    return best;
}

void ProfileRecords::UpdateStageGrandSlam(int stageNo) {
    const int slot = StageSlot(stageNo);
    Log::Info("curStageNo : " + std::to_string(slot));
    // The calls below save on their own. Under this edit those saves become one write when it
    // ends, and an exception puts the record back.
    ProfileEdit edit(&owner_);
    record_.isGrandSlam = true;
    if (SlotRecorded(slot)) ++record_.listStageGrandSlam[static_cast<size_t>(slot)];
    AddTodayGrandSlam();
    UpdateHighScore(stageNo, StaticData::getCatMaxCount);
    owner_.SaveUserInfo();
}

bool ProfileRecords::GetStageGrandSlam(int stageNo) const {
    const int slot = StageSlot(stageNo);
    return SlotRecorded(slot) && record_.listStageGrandSlam[static_cast<size_t>(slot)] != 0;
}

int ProfileRecords::GetGrandSlamCount() const {
    // Adds the counts of the stages, so three grand slams on one stage count as three.
    return std::accumulate(record_.listStageGrandSlam.begin(), record_.listStageGrandSlam.end(), 0);
}

void ProfileRecords::AddTodayGrandSlam() {
    ++record_.todayGrandSlamCount;
    owner_.SaveUserInfo();
}

int ProfileRecords::UILevelUp(int level) {
    record_.UILevel = level;
    // The flag stays set until DoneUILevelUp clears it.
    record_.isUILevelUp = true;
    owner_.SaveUserInfo();
    return record_.UILevel;
}

void ProfileRecords::DoneUILevelUp() {
    record_.isUILevelUp = false;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddGamecount() {
    ++record_.gameCount;
    // The daily count goes back to 0 in GetReadyNewDay, while gameCount keeps growing.
    ++record_.todayGameCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddHitHighDieCount() {
    ++record_.hitHighDieCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddFallDieCount() {
    ++record_.fallDieCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddEdgeDieCount() {
    ++record_.edgeDieCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddCatHitDieCount() {
    ++record_.catHitDiecount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddAdSeenCount() {
    ++record_.adSeenCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddGachaCount() {
    // RandomCatID picks its window by this count, so the first draw gets the window of 4 only if
    // it comes before this step.
    ++record_.gachaCount;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddGachaPickCount() {
    ++record_.gachaPickcount;
    owner_.SaveUserInfo();
}

void ProfileRecords::SetSeeAD50() {
    // Holds until GetReadyNewDay clears it.
    record_.isSeenTodayAD50 = true;
    owner_.SaveUserInfo();
}

void ProfileRecords::AddWonCut(int cutNum) {
    auto& won = record_.wonCutNums;
    // Numbers of 0 or less and cuts already won are ignored without a save.
    if (cutNum <= 0 || std::find(won.begin(), won.end(), cutNum) != won.end()) return;
    won.push_back(cutNum);
    owner_.SaveUserInfo();
}

void ProfileRecords::SeenToturial(int no) {
    if (no < 0 || no >= StaticData::maxTutorialCount) return;
    // A tutorial already seen returns early, which spares a save.
    if (record_.listSeenTutorial[static_cast<size_t>(no)]) return;
    record_.listSeenTutorial[static_cast<size_t>(no)] = true;
    owner_.SaveUserInfo();
}
