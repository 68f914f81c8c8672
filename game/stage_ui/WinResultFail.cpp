/*
 * Shows the failure window's stack of message lines and carries out their buttons. OpenWindows
 * keeps the given list and starts OpenWin, a routine that clears the old lines and builds the new
 * ones one by one through MakeWindow, MessageOf and ShowWindow. When an advert pays out, PushAD's
 * callback credits the catnip, and ReopenWin edits the kept list and builds the stack again. Init
 * must run first, since it hooks the buttons and resets the state.
 */
#include "game/stage_ui/WinResultFail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/ads/ADManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/RewardType.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/StageLaunch.h"
#include "game/stage_ui/BtnIconMiniWindow.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/MiniWindow.h"
#include "game/stage_ui/WinResult.h"

REGISTER_COMPONENT(WinResultFail, "WinResultFail")

namespace {

using MT = MiniWindowType;

constexpr float kLineSpacing = 300;
constexpr float kLineDelay = 0.1f;
// The same threshold WinResult uses to offer NewCat. ReopenWin has to agree with it, or the
// rebuilt list would offer a draw at a different balance.
constexpr int kGachaPrice = 100;
constexpr int kArchiveOffset = 90000;

std::string Text(int id) {
    return GameData::Instance()->GetNationLanguage(id);
}

// One of the texts first..last, drawn uniformly.
std::string Pick(int first, int last) {
    // Range leaves out its upper bound, hence the + 1: Pick(15, 19) can return any of the five
    // texts 15 to 19.
    return Text(engine::Random::Range(first, last + 1));
}

// Erases the first match. An absent kind leaves the list as it is, so callers need no check.
void RemoveOne(std::vector<MT>& list, MT type) {
    auto it = std::find(list.begin(), list.end(), type);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void WinResultFail::Init() {
    auto button = [this](const char* name) -> engine::Button* {
        engine::GameObject* obj = HudParts::Find(gameObject(), name);
        return obj ? obj->GetComponent<engine::Button>() : nullptr;
    };
    btnRestart = button("BtnRestart");
    btnLobby = button("BtnLobby");
    if (!btnRestart || !btnLobby) engine::Log::Error("No BtnRestart or BtnLobby on WinFail");
    // Hooked once: the scene is rebuilt for every run, and with it this window.
    if (btnRestart) btnRestart->onClick().AddListener([this] { PushBtnRestart(); });
    if (btnLobby) btnLobby->onClick().AddListener([this] { PushBtnLobby(); });

    tweens.clear();
    for (Tweener::Tween* t : gameObject()->GetComponentsInChildren<Tweener::Tween>(true))
        tweens.emplace_back(t);
    isSeenAD = false;
    isRestartPush = false;
    isLobbyPush = false;
    archiveCatID = 0;
    list.clear();
    shown.clear();
}

void WinResultFail::OpenWindows(std::vector<MiniWindowType> windows, int archiveCat) {
    // Kept beyond this build, because ReopenWin edits this list and shows it again.
    list = std::move(windows);
    archiveCatID = archiveCat;
    gameObject()->SetActive(true);
    // An unfinished build is stopped first, or two routines would add lines to the same stack.
    if (opening_.started() && !opening_.done()) StopRoutine(opening_);
    opening_ = StartRoutine(OpenWin(list));
    for (auto& t : tweens)
        if (t) t->Play();
}

// Takes the list by value: the routine keeps its own copy while it is suspended between lines, so
// edits to the member list can't disturb the loop.
engine::Routine WinResultFail::OpenWin(std::vector<MiniWindowType> windows) {
    ClearWindows();
    shown.clear();
    const int n = static_cast<int>(windows.size());
    // Centred on the window: the middle line (or the middle gap) sits at 0.
    float y = static_cast<float>(n / 2) * kLineSpacing + (n % 2 ? kLineSpacing / 2 : 0) - kLineSpacing / 2;
    for (MiniWindowType type : windows) {
        MakeWindow(type, y);
        // Three lines sit at 300, 0 and -300; four at 450, 150, -150 and -450.
        y -= kLineSpacing;
        AudioManager::Instance()->Play("shup", Channel::Sound);
        co_await engine::Wait::Seconds(kLineDelay);
    }
}

void WinResultFail::ClearWindows() {
    for (MiniWindow* w : gameObject()->GetComponentsInChildren<MiniWindow>(true))
        engine::Destroy(w->gameObject());
}

// Runs once per line, so shown and the report grow as the stack does. If the routine is stopped
// halfway, they hold just the lines built so far.
void WinResultFail::MakeWindow(MiniWindowType type, float y) {
    std::string msg = MessageOf(type);
    shown.emplace_back(type, msg);
    Report();
    GameData* data = GameData::Instance();
    switch (type) {
        case MT::AD30Sec:
        case MT::ADOnePage:
            BtnIconWindow(std::move(msg), y, [this] { PushAD(10); });
            return;
        case MT::AD50Catnip:
            // 30 is both the amount and the mark of this offer: PushAD compares against it to
            // choose the advert and to call SetSeeAD50.
            BtnIconWindow(std::move(msg), y, [this] { PushAD(30); });
            return;
        case MT::NewCat:
        case MT::FullCat:
            BtnWindow(std::move(msg), y, [this] {
                if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeSceneCatGacha();
            });
            return;
        case MT::ArchiveCat: {
            // Copied now, so the button keeps the cat it was built for even if archiveCatID
            // changes later.
            const int cat = archiveCatID;
            BtnWindow(std::move(msg), y, [this, cat, data] {
                data->catGachaID = cat;
                // The cat is added on the press, before the scene change. The remainder strips the
                // table offset: 90003 and 3 both give 3.
                UserInfoManager::Instance()->AddCatIDs(cat % kArchiveOffset);
                if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeSceneCatGachaArchive(cat);
            });
            return;
        }
        case MT::LeckOfCatnip:
            IconMsgWindow(std::move(msg), y);
            return;
        case MT::SlidePlzMSG:
            TweenMsgWindow(std::move(msg), y);
            return;
        default:
            MsgWindow(std::move(msg), y);
            return;
    }
}

// Six kinds draw a random text, and the rest go to MiniWindowMessage with values read at this
// moment. A rebuild by ReopenWin calls this again, so a random line's text can change and the
// catnip figure is current.
std::string WinResultFail::MessageOf(MiniWindowType type) const {
    switch (type) {
        case MT::NewRecordMSG:
            return GetNewrecordMSG();
        case MT::TodayBestScoreMSG:
            return GetTodayBestScoreMSG();
        case MT::SlidePlzMSG:
            return GetSlidePlzMSG();
        case MT::StageHighScoreMSG:
            return StageHighScoreMSG();
        case MT::TutotialGameOver:
            return TutorialGameOverMSG();
        case MT::PushBtnPlzMSG:
            return GetPushBtnPlzMSG();
        default:
            break;
    }
    const UserInfoManager* profile = UserInfoManager::Instance();
    MiniWindowValues v;
    const GameManager* gm = GameManager::Of(*gameObject());
    v.curScore = gm ? gm->curScore : 0;
    v.catnip = profile->catnip();
    v.highScore = profile->highScore();
    v.todayHighScoreCount = profile->todayHighScoreCount();
    v.todayHighScore = profile->todayHighScore();
    v.latelyHighScore = profile->latelyHighScore();
    v.todayGrandSlamCount = profile->todayGrandSlamCount();
    // The run before this one. This run is already in the list by the time the line shows;
    // when today's earlier runs all ended in clears there is none, and the line quotes this run.
    const std::vector<int>& scores = profile->todayScores();
    // With 12 and then 7 in the list, 7 is this run and the line quotes 12.
    v.lastScore = scores.size() >= 2 ? scores[scores.size() - 2]
                  : scores.empty()   ? v.curScore
                                     : scores.back();
    // The stage's index into the list of bests. An index outside the list gives a best of 0
    // instead of reading past the end.
    const int slot = GameData::Instance()->stageInfo.id % StaticData::stageOffSet;
    const std::vector<int>& stageHigh = profile->listStageHigh();
    v.stageHigh = slot >= 0 && slot < static_cast<int>(stageHigh.size()) ? stageHigh[slot] : 0;
    return MiniWindowMessage(type, v);
}

void WinResultFail::PushAD(int catnip) {
    GameData::Instance()->isSeenAD = true;
    UserInfoManager* profile = UserInfoManager::Instance();
    // Counted when the advert is asked for, not when it pays.
    profile->AddAdSeenCount();
    // The window may be gone (a scene change) by the time the advert pays; the catnip is still
    // earned.
    engine::Ref<WinResultFail> self(this);
    auto paid = [self, catnip] {
        UserInfoManager* p = UserInfoManager::Instance();
        // One edit covers the reward and the SetSeeAD50 mark, so they are saved together.
        ProfileEdit edit(p);
        p->EarnReward(RewardType::Catnip, catnip, 0);
        if (catnip == 30) p->SetSeeAD50();
        // The reward is already credited here; what follows needs the window.
        if (!self) return;
        // Set before ReopenWin, which drops the offers only when this is true and, through
        // ShowWindow, hands it to the icon buttons.
        self->isSeenAD = true;
        self->ReopenWin();
    };
    if (catnip == 30)
        ADManager::Instance()->ShowADCatnip30(paid);
    else
        ADManager::Instance()->ShowADCatnip10(paid);
}

void WinResultFail::ReopenWin() {
    EventManager::Instance()->UpdateCatnipAmount();
    if (isSeenAD) {
        RemoveOne(list, MT::AD30Sec);
        RemoveOne(list, MT::AD50Catnip);
        RemoveOne(list, MT::ADOnePage);
    }
    // At a balance of 105 the LeckOfCatnip line gives way to NewCat at the end of the stack. At 60
    // the line is added if the random choice in WinResult had left it out, and isn't doubled if it
    // is already there.
    if (UserInfoManager::Instance()->catnip() >= kGachaPrice) {
        RemoveOne(list, MT::LeckOfCatnip);
        list.push_back(MT::NewCat);
    } else if (std::find(list.begin(), list.end(), MT::LeckOfCatnip) == list.end()) {
        list.push_back(MT::LeckOfCatnip);
    }
    if (opening_.started() && !opening_.done()) StopRoutine(opening_);
    opening_ = StartRoutine(OpenWin(list));
}

void WinResultFail::PushBtnRestart() {
    // One press asks for the restart; later ones are ignored until WinResult::Rearm clears the
    // flag after a refused scene change.
    if (isRestartPush) return;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    isRestartPush = true;
    if (auto* gm = GameManager::Of(*gameObject())) gm->RestartGame();
}

void WinResultFail::PushBtnLobby() {
    if (isLobbyPush) return;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    isLobbyPush = true;
    // Checked on the way to the lobby and not on restart, before the scene change is asked for.
    ADManager::Instance()->CheckLobbyInterstitial();
    if (auto* gm = GameManager::Of(*gameObject())) gm->ChangeSceneLobby();
}

// The shared path of the five window helpers below. Action, text and the advert flag are set
// before OpenWindow is called. The result is null if Create made no window.
MiniWindow* WinResultFail::ShowWindow(MiniWindowKind kind, std::string msg, float yValue,
                                      std::function<void()> action) {
    MiniWindow* w = MiniWindow::Create(kind, gameObject(), yValue);
    if (!w) return nullptr;
    // The message helpers pass nullptr, which becomes an empty function and is skipped here.
    if (action) w->SetAction(std::move(action));
    w->SetString(std::move(msg));
    if (auto* b = dynamic_cast<BtnIconMiniWindow*>(w)) b->bntActive(isSeenAD);
    w->OpenWindow();
    return w;
}

MiniWindow* WinResultFail::MsgWindow(std::string msg, float yValue) {
    return ShowWindow(MiniWindowKind::Msg, std::move(msg), yValue, nullptr);
}

MiniWindow* WinResultFail::IconMsgWindow(std::string msg, float yValue) {
    return ShowWindow(MiniWindowKind::MsgIcon, std::move(msg), yValue, nullptr);
}

MiniWindow* WinResultFail::TweenMsgWindow(std::string msg, float yValue) {
    return ShowWindow(MiniWindowKind::TweenMsg, std::move(msg), yValue, nullptr);
}

MiniWindow* WinResultFail::BtnWindow(std::string msg, float yValue, std::function<void()> action) {
    return ShowWindow(MiniWindowKind::Btn, std::move(msg), yValue, std::move(action));
}

MiniWindow* WinResultFail::BtnIconWindow(std::string msg, float yValue, std::function<void()> action) {
    return ShowWindow(MiniWindowKind::BtnIcon, std::move(msg), yValue, std::move(action));
}

std::string WinResultFail::GetNewrecordMSG() const {
    return Pick(15, 19);
}
std::string WinResultFail::GetTodayBestScoreMSG() const {
    return Pick(20, 24);
}
std::string WinResultFail::GetSlidePlzMSG() const {
    return Pick(27, 30);
}
std::string WinResultFail::StageHighScoreMSG() const {
    return Pick(32, 36);
}
std::string WinResultFail::TutorialGameOverMSG() const {
    return Pick(49, 52);
}
std::string WinResultFail::GetPushBtnPlzMSG() const {
    return Pick(66, 68);
}

// Sends the whole stack built so far, not just the new line: after the third line the report holds
// three entries.
void WinResultFail::Report() const {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.reserve(shown.size());
    for (const auto& [type, text] : shown) lines.emplace_back(TypeName(type), text);
    StageLaunch::ReportFailMessages(lines);
}

// These strings go into the run report, so whatever reads it sees any change made here.
const char* WinResultFail::TypeName(MiniWindowType type) {
    switch (type) {
        case MT::AD30Sec:
            return "AD30Sec";
        case MT::ADOnePage:
            return "ADOnePage";
        case MT::NewScore:
            return "NewScore";
        case MT::LeckOfCatnip:
            return "LeckOfCatnip";
        case MT::NewCat:
            return "NewCat";
        case MT::CurScore:
            return "CurScore";
        case MT::HighScoreis:
            return "HighScoreis";
        case MT::TodayHighScore:
            return "TodayHighScore";
        case MT::TodayNewScoreCount:
            return "TodayNewScoreCount";
        case MT::TodayHighScreis:
            return "TodayHighScreis";
        case MT::LastScoreis:
            return "LastScoreis";
        case MT::LatelyHighScore:
            return "LatelyHighScore";
        case MT::NewRecordMSG:
            return "NewRecordMSG";
        case MT::TodayBestScoreMSG:
            return "TodayBestScoreMSG";
        case MT::FirstMeetMSG:
            return "FirstMeetMSG";
        case MT::ItsBeenMSG:
            return "ItsBeenMSG";
        case MT::SlidePlzMSG:
            return "SlidePlzMSG";
        case MT::StageHighScore:
            return "StageHighScore";
        case MT::StageHighScoreMSG:
            return "StageHighScoreMSG";
        case MT::StageHighScoreis:
            return "StageHighScoreis";
        case MT::GrandSlam:
            return "GrandSlam";
        case MT::FullCat:
            return "FullCat";
        case MT::GrandSlamCount:
            return "GrandSlamCount";
        case MT::AD50Catnip:
            return "AD50Catnip";
        case MT::StageExpend:
            return "StageExpend";
        case MT::TutotialGameOver:
            return "TutotialGameOver";
        case MT::ArchiveCat:
            return "ArchiveCat";
        case MT::PushBtnPlzMSG:
            return "PushBtnPlzMSG";
    }
    // Reached by a value with no case above, such as a new kind not yet named here.
    return "Unknown";
}
