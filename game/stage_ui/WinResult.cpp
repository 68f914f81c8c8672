/*
 * Turns the end of a stage run into a result window: OpenWinFail builds a list of message kinds
 * for WinResultFail, while the success and clear calls go to WinResultSuccess. Init has to come
 * first, as it finds both windows and closes them. OpenWinFail writes the score to the profile
 * while it chooses messages, so its checks both test and record, and their order matters. The two
 * windows share one backdrop, which is switched off when neither is open. While a window is
 * showing, Update keeps its main button as the default focus.
 */
#include "game/stage_ui/WinResult.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/ads/ADManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/foundation/ConditionType.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/WinResultFail.h"
#include "game/stage_ui/WinResultSuccess.h"

REGISTER_COMPONENT(WinResult, "WinResult");

namespace {

using MT = MiniWindowType;

// The price of one gacha draw: with this much catnip the player can meet a new cat.
constexpr int kGachaPrice = 100;
// An archive cat's row in the cat table has its list id plus this: cat 3 is row 90003.
// WinResultFail.cpp has its own copy, so change both together.
constexpr int kArchiveOffset = 90000;

}  // namespace

void WinResult::Describe(engine::TypeBuilder<WinResult>& t) {
    t.Field("bg", &WinResult::bg);
    t.Field("labels", &WinResult::labels);
    t.Field("labelsKorean", &WinResult::labelsKorean);
    t.Field("labelsEnglish", &WinResult::labelsEnglish);
}

// The windows are looked up by child name. A missing one logs an error and leaves its pointer
// null, and later calls then skip that window.
void WinResult::Init() {
    auto part = [this](const char* name) { return HudParts::Find(gameObject(), name); };
    engine::GameObject* fail = part("WinFail");
    engine::GameObject* success = part("WinSuccess");
    winResultFail = fail ? fail->GetComponent<WinResultFail>() : nullptr;
    winResultSuccess = success ? success->GetComponent<WinResultSuccess>() : nullptr;
    if (!bg)
        if (engine::GameObject* b = part("bg")) bg = b->GetComponent<engine::Image>();
    if (!winResultFail || !winResultSuccess) engine::Log::Error("No WinFail or WinSuccess under WinResult");
    SetLabels();
    if (winResultSuccess) winResultSuccess->Init();
    if (winResultFail) winResultFail->Init();
    // Closing the first leaves the backdrop alone if the success window is still active; closing
    // the second then finds neither open and hides it.
    CloseWinFail();
    CloseWinSuccess();
}

// Tests activeInHierarchy, so a button inside a hidden parent doesn't count. On the success window
// the first visible one of btnGame, btnCut and btnLobby wins; on the failure window a hidden
// btnRestart gives null.
engine::GameObject* WinResult::MainButton() const {
    auto shown = [](const engine::Ref<engine::Button>& b) {
        return b && b->gameObject()->activeInHierarchy() ? b->gameObject() : nullptr;
    };
    if (winResultFail && winResultFail->gameObject()->activeInHierarchy())
        return shown(winResultFail->btnRestart);
    if (winResultSuccess && winResultSuccess->gameObject()->activeInHierarchy()) {
        if (engine::GameObject* g = shown(winResultSuccess->btnGame)) return g;
        if (engine::GameObject* g = shown(winResultSuccess->btnCut)) return g;
        return shown(winResultSuccess->btnLobby);
    }
    return nullptr;
}

void WinResult::Update() {
    engine::GameObject* main = MainButton();
    // Only while shown: a hidden result leaves other windows' main buttons be.
    if (main && engine::EventSystem::defaultFocus() != main) engine::EventSystem::SetDefaultFocus(main);
    if (main && engine::Input::keyDown(engine::Input::Key::Start)) engine::EventSystem::Press(main);
}

void WinResult::SetLabels() {
    const std::vector<std::string>& texts =
        GameData::Instance()->IsLanguageKorean() ? labelsKorean : labelsEnglish;
    // Stops at the shorter list, so a label without a text in this language keeps what it has.
    for (size_t i = 0; i < labels.size() && i < texts.size(); ++i)
        if (labels[i]) labels[i]->SetText(texts[i]);
}

void WinResult::Show() {
    // The interface may keep the result root switched off until a run ends.
    gameObject()->SetActive(true);
    if (bg) bg->gameObject()->SetActive(true);
}

void WinResult::OpenWinFail() {
    GameData* data = GameData::Instance();
    UserInfoManager* profile = UserInfoManager::Instance();
    GameManager* gm = GameManager::Of(*gameObject());
    // Without a game manager there is no score to read, so nothing is recorded and no window
    // opens.
    if (!gm) return;
    const int s = gm->curScore;
    const int stageId = data->stageInfo.id;
    std::vector<MT> list;
    ProfileEdit edit(profile);  // the run's records are one save

    AnalyticsManager::Instance()->DoGameOver(s);

    // At level 1 or below the list gets just the tutorial line and no best is updated, though
    // AddTodayScore at the end still runs.
    if (profile->gameLevel() > 1) {
        if (profile->StageExpend(s)) {
            gm->NewStageExpend();
            list.push_back(MT::StageExpend);
        }
        // Each check records what it tests; the next one runs only when this one said nothing,
        // so a run announces at most one of its records.
        std::optional<MT> m;
        // The update is the left operand, so it runs even for a score too low to announce. A score
        // of 1 goes through all three updates, fails each limit and ends in the CurScore branch.
        if (profile->UpdateHighScore(stageId, s) && s > 1) {
            list.push_back(MT::NewScore);
            m = profile->todayHighScoreCount() > 1 ? MT::TodayNewScoreCount : MT::NewRecordMSG;
        } else if (profile->UpdateTodayHighScore(stageId, s) && s > 1) {
            list.push_back(MT::TodayHighScore);
            list.push_back(profile->todayHighScoreCount() > 1 ? MT::TodayNewScoreCount
                                                              : MT::TodayBestScoreMSG);
            if (profile->todayGameCount() <= 1)
                m = profile->gameCount() < 2 ? MT::FirstMeetMSG : MT::ItsBeenMSG;
        } else if (profile->UpdateStageHighScore(stageId, s) && s > 2) {
            list.push_back(MT::StageHighScore);
            m = MT::StageHighScoreMSG;
        } else {
            list.push_back(MT::CurScore);
            if (profile->todayGameCount() < 2) {
                m = profile->gameCount() < 2 ? MT::FirstMeetMSG : MT::ItsBeenMSG;
            } else if (s < 2) {
                m = profile->isControlPad() ? MT::PushBtnPlzMSG : MT::SlidePlzMSG;
            } else {
                // Grand slams today open the grand-slam messages and retire the two best-score
                // reminders.
                const int slams = profile->todayGrandSlamCount();
                // The upper bound is exclusive: no slam today draws 0 to 4, one slam 2 to 5, more
                // 2 to 6. A 2 has no case of its own and lands in default.
                const int r =
                    slams <= 0 ? engine::Random::Range(0, 5) : engine::Random::Range(2, slams == 1 ? 6 : 7);
                switch (r) {
                    case 0:
                        m = MT::HighScoreis;
                        break;
                    case 1:
                        m = MT::TodayHighScreis;
                        break;
                    case 3: {
                        int playScore = 0;
                        // This run isn't in today's scores yet, as AddTodayScore comes at the end.
                        // With fewer than four earlier scores the line falls back to LastScoreis.
                        if (CheckPlayCount(playScore)) {
                            profile->SetLatelyHighScore(playScore);
                            m = MT::LatelyHighScore;
                        } else {
                            m = MT::LastScoreis;
                        }
                        break;
                    }
                    case 4:
                        m = MT::StageHighScoreis;
                        break;
                    case 5:
                        m = MT::GrandSlam;
                        break;
                    case 6:
                        m = MT::GrandSlamCount;
                        break;
                    default:
                        m = MT::LastScoreis;
                        break;
                }
            }
        }
        if (m) list.push_back(*m);
        ADManager::Instance()->CheckGameOverInterstitial(s);
    } else {
        list.push_back(MT::TutotialGameOver);
    }

    int archiveCat = 0;
    if (profile->gameLevel() >= 2) {
        if (data->isFullCat) {
            list.push_back(MT::FullCat);
        } else if (profile->catnip() >= kGachaPrice || profile->gachaCount() <= 0) {
            // A player who has never drawn gets this line even without the catnip.
            list.push_back(MT::NewCat);
        } else {
            if (engine::Random::Range(0, 10) <= 4) list.push_back(MT::LeckOfCatnip);
            // The 30-catnip offer is made once a day.
            const int a = engine::Random::Range(0, profile->isSeenTodayAD50() ? 10 : 15);
            // Of 15 values, 0 to 2 give ADOnePage, 3 to 6 AD30Sec, 7 to 9 no offer and 10 to 14
            // AD50Catnip. Once isSeenTodayAD50 is true the draw stops at 9, which rules out the
            // last.
            if (a <= 2)
                list.push_back(MT::ADOnePage);
            else if (a <= 6)
                list.push_back(MT::AD30Sec);
            else if (a >= 10)
                list.push_back(MT::AD50Catnip);
        }

        // The list is indexed by cat id, and a nonzero entry means the cat is owned. An id beyond
        // its end counts as not owned and is still considered.
        const std::vector<int>& owned = profile->catIDs();
        for (int c : data->archiveCatList) {
            if (c >= 0 && c < static_cast<int>(owned.size()) && owned[c] != 0) continue;
            const DataCatRow* row = data->dataCat.FindID(c + kArchiveOffset);
            if (!row) continue;
            const int t = row->LikeFntType();
            if (t < 1 || t > 8) continue;
            // The achievement kinds follow the condition kinds from BestScore on.
            const auto condition = static_cast<ConditionType>(t + 5);
            if (profile->CheckCondition(condition, row->LikeFntValue())) {
                archiveCat = c;
                list.push_back(MT::ArchiveCat);
                break;
            }
        }
    }

    Show();
    if (winResultFail) winResultFail->OpenWindows(std::move(list), archiveCat);
    // Added after OpenWindows, yet in time for the LastScoreis line: CurScore stands before it in
    // the list, and OpenWin waits between lines.
    profile->AddTodayScore(s);
    ShowRecords();
}

void WinResult::ShowRecords() {
    // The top panel stays in view behind the window: its bests show what was just recorded.
    EventManager* events = EventManager::Instance();
    events->UpdateHighScore();
    events->UpdateTodayHighScore();
    events->UpdateStageHighScore();
}

void WinResult::OpenWinSuccess(int rewardID) {
    Show();
    if (winResultSuccess) winResultSuccess->OpenSuccessWin(rewardID);
}

void WinResult::OpenWinClear(int no) {
    Show();
    if (winResultSuccess) winResultSuccess->OpenClearWin(no);
    ShowRecords();
}

void WinResult::CloseWinFail() {
    if (winResultFail) winResultFail->gameObject()->SetActive(false);
    const bool successOpen = winResultSuccess && winResultSuccess->gameObject()->activeSelf();
    if (bg && !successOpen) bg->gameObject()->SetActive(false);
}

void WinResult::CloseWinSuccess() {
    if (winResultSuccess) winResultSuccess->gameObject()->SetActive(false);
    const bool failOpen = winResultFail && winResultFail->gameObject()->activeSelf();
    if (bg && !failOpen) bg->gameObject()->SetActive(false);
}

// Returns false and leaves playScore untouched below four scores. Otherwise it takes the best of
// the last 3 of 4 or 5 scores, the last 5 of 6 to 10, or the last 10 of more; with 7 scores that
// is the newest five. The span is never longer than the list, so the iterators stay in range.
bool WinResult::CheckPlayCount(int& playScore) {
    const std::vector<int>& scores = UserInfoManager::Instance()->todayScores();
    const size_t n = scores.size();
    if (n < 4) return false;
    const size_t k = n <= 5 ? 3 : n <= 10 ? 5 : 10;
    playScore = std::max(0, *std::max_element(scores.end() - static_cast<std::ptrdiff_t>(k), scores.end()));
    return true;
}

// PushBtnRestart and PushBtnLobby ignore presses while their flag is set, so without this a
// refused scene change would leave them dead.
void WinResult::Rearm() {
    if (winResultFail) winResultFail->isRestartPush = winResultFail->isLobbyPush = false;
    if (winResultSuccess) winResultSuccess->isPush = false;
}
