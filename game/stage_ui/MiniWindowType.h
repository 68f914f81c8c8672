#pragma once
#include <string>

// The messages of the failure window, in their stored numbering.
enum class MiniWindowType {
    AD30Sec = 0,
    ADOnePage = 1,
    NewScore = 2,
    LeckOfCatnip = 3,
    NewCat = 4,
    CurScore = 5,
    HighScoreis = 6,
    TodayHighScore = 7,
    TodayNewScoreCount = 8,
    TodayHighScreis = 9,
    LastScoreis = 10,
    LatelyHighScore = 11,
    NewRecordMSG = 12,
    TodayBestScoreMSG = 13,
    FirstMeetMSG = 14,
    ItsBeenMSG = 15,
    SlidePlzMSG = 16,
    StageHighScore = 17,
    StageHighScoreMSG = 18,
    StageHighScoreis = 19,
    GrandSlam = 20,
    FullCat = 21,
    GrandSlamCount = 22,
    AD50Catnip = 23,
    StageExpend = 24,
    TutotialGameOver = 25,
    ArchiveCat = 26,
    PushBtnPlzMSG = 27,
};

// Which window shows a message.
enum class MiniWindowKind { Msg, MsgIcon, TweenMsg, Btn, BtnIcon };

// The numbers a message may quote, gathered by the failure window from the run and the profile.
// pickedText is the text id its picker drew, for the messages that show one of several texts.
struct MiniWindowValues {
    int curScore = 0;
    int catnip = 0;
    int highScore = 0;
    int todayHighScoreCount = 0;
    int todayHighScore = 0;
    int lastScore = 0;  // the last-but-one of today's scores
    int latelyHighScore = 0;
    int stageHigh = 0;  // the stage's record slot
    int todayGrandSlamCount = 0;
    int pickedText = 0;
};

MiniWindowKind MiniWindowKindOf(MiniWindowType type);
// Resource path of the kind's template.
const char* MiniWindowTemplate(MiniWindowKind kind);
// The line a message shows, texts in the player's language.
std::string MiniWindowMessage(MiniWindowType type, const MiniWindowValues& v);
std::string GreenNumber(int v);
std::string RedNumber(int v);
