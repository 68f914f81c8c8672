#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/CatInfo.h"
#include "game/profile/FurnitureInfo.h"
#include "game/profile/ItemInfo.h"

// The player's whole progress, which is also the save file's format: one JSON object whose
// members are these fields, in this order.
class UserInfo {
public:
    // Defaults of a new player; the three access dates are now.
    UserInfo();

    int catJelly = 10;
    int catnip = 0;
    int bell = 0;
    std::vector<int> sectors;
    std::vector<ItemInfo> invenItemInfos;
    std::vector<FurnitureInfo> invenFntInfos;
    std::vector<FurnitureInfo> fieldFntInfos;
    std::vector<CatInfo> baseCatInfos;
    std::vector<CatInfo> fntCatInfos;
    int catAmount = 1;
    int catLineAmount = 3;
    std::vector<int> registerFntIDs;
    std::vector<int> registerItemIDs;
    std::vector<int> registerCatIDs;
    std::vector<int> doneConditionIDs;
    int clearStage = 0;
    bool isUILevelUp = false;
    int newSectorNo = 0;
    std::vector<int> newFntLst;
    std::vector<int> catLineIDList;
    std::vector<bool> ShopPartIsOpen;
    std::vector<int> ShopPartNum;
    std::vector<bool> ShopProdIsBuy;
    std::string lastSpeacialProd = "2000-01-01 01:00:00";
    std::string lastFntProd = "2000-01-01 05:00:00";
    std::string lastItemProd = "2000-01-01 09:00:00";
    std::string lastCatJellyProd = "2000-01-13 01:00:00";
    std::string lastCatnipProd = "2000-01-01 17:00:00";
    std::string lastBellProd = "2000-01-01 01:21:00";
    int instFntID = 1;
    int cheatingNO = 0;
    int UILevel = 0;
    std::string savedTime;
    float restSec = 0;
    bool soundOnOff = true;
    bool musicOnOff = true;
    bool isControlPad = false;
    // The stage's time states in colours safe for red-green colour blindness, with a second cue.
    bool isColorBlind = false;
    int padPositionNo = 0;
    bool isADAgree = false;
    int _device = 0;
    int gameCount = 0;
    std::vector<int> catIDs;
    int gameLevel = 0;
    int hitHighDieCount = 0;
    int fallDieCount = 0;
    int edgeDieCount = 0;
    int catHitDiecount = 0;
    std::string lastAccessDate;
    int highScore = 0;
    int todayHighScore = 0;
    std::vector<int> todayScores;
    int todayHighScoreCount = 0;
    int todayGameCount = 0;
    std::string firstAccessDate;
    int latelyHighScore = 0;
    int timeIntervalDay = 0;
    int gachaCount = 0;
    int gachaPickcount = 0;
    std::vector<int> listStageHigh;
    std::vector<int> listStageGrandSlam;
    bool isGrandSlam = false;
    int todayGrandSlamCount = 0;
    bool isSeenTodayAD50 = false;
    int stageLimit = 0;
    std::vector<int> noticeArchiveCatList;
    // Comics won through rewards: the comic list opens them for reading again.
    std::vector<int> wonCutNums;
    int adSeenCount = 0;
    bool seenTutorial1 = false;
    std::vector<bool> listSeenTutorial;

    // The save file's text: compact, members in field order.
    std::string ToJson() const;
    // Overlays a save file's members onto this record: members are matched by name, a missing
    // member keeps its value here, unknown members are ignored. An unusable member is mended as far
    // as it can be (an unusable list entry dropped, or at its place's default in the lists indexed
    // by cat, stage slot, shop part or tutorial; a negative count as 0; a list past the longest the
    // game writes cut; a leader cat not owned replaced by the guide cat) and, but for the leader,
    // named in repaired. False when the text is not a JSON object at all; the record is then
    // unchanged.
    bool FromJson(std::string_view text, std::vector<std::string>* repaired = nullptr);

    bool operator==(const UserInfo&) const = default;
};
