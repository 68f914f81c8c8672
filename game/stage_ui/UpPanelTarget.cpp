/*
 * Draws the target count and three best scores on the top panel. Init binds the parts, hides the
 * stars and writes the captions. InGameState then subscribes one Show method to each event, and
 * from there the events drive the redraws. The Show methods read the current values from the
 * target manager or the user's record instead of receiving them. CountTargetNoText is a separate
 * routine that counts the number up from zero.
 */
#include "game/stage_ui/UpPanelTarget.h"

#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/StageGoal.h"

REGISTER_COMPONENT(UpPanelTarget, "UpPanelTarget");

void UpPanelTarget::Describe(engine::TypeBuilder<UpPanelTarget>&) {}

namespace {
void ShowStar(const engine::Ref<engine::Image>& star) {
    if (star) star->gameObject()->SetActive(true);
}
}  // namespace

void UpPanelTarget::Init(TargetType type) {
    engine::GameObject* root = gameObject();
    targetText = HudParts::Get<engine::Text>(root, "TargetText");
    highText = HudParts::Get<engine::Text>(root, "BestText");
    stageHighText = HudParts::Get<engine::Text>(root, "StageBestText");
    todayHighText = HudParts::Get<engine::Text>(root, "TodayBestText");
    best = HudParts::Get<engine::Text>(root, "Best");
    todayBest = HudParts::Get<engine::Text>(root, "TodayBest");
    stageBest = HudParts::Get<engine::Text>(root, "StageBest");
    targetIcon = HudParts::Get<engine::Image>(root, "TargetIcon");
    highStar = HudParts::Get<engine::Image>(root, "BestStar");
    stageHighStar = HudParts::Get<engine::Image>(root, "StageStar");
    todayHighStar = HudParts::Get<engine::Image>(root, "TodayBestStar");
    // The loop below appends, so the list is emptied first to keep a repeated Init from playing
    // each tween twice.
    twTargetText.clear();
    if (targetText)
        for (Tweener::Tween* t : targetText->gameObject()->GetComponents<Tweener::Tween>())
            twTargetText.emplace_back(t);

    // Only ShowStar turns a star on, and nothing but this loop turns it off, so a star once shown
    // stays until the next Init.
    for (auto* star : {&highStar, &stageHighStar, &todayHighStar})
        if (*star) (*star)->gameObject()->SetActive(false);

    GameData* data = GameData::Instance();
    if (best) best->SetText(data->GetNationLanguage(53));
    if (todayBest) todayBest->SetText(data->GetNationLanguage(54));
    if (stageBest) stageBest->SetText(data->GetNationLanguage(55));

    // If the type has no icon name, or the atlas or sprite is missing, the image keeps the sprite
    // it already has.
    if (const char* icon = StageGoal::IconName(type); icon && targetIcon && data->iconTarget)
        if (engine::Sprite* sprite = data->iconTarget->GetSprite(icon)) targetIcon->SetSprite(sprite);

    if (targetText) targetText->SetText("0");
}

// With a targetAmountNum of 10 and a targetCount of 3, the random mode gives 3 and the other modes
// give 7. Without a target manager the count is 0.
int UpPanelTarget::CurrentTargetCount() const {
    const TargetManager* targets = TargetManager::Of(*gameObject());
    if (!targets) return 0;
    if (targets->curTargetType == TargetType::RandomNormal) return targets->targetCount;
    return targets->targetAmountNum - targets->targetCount;
}

std::string UpPanelTarget::TargetCountText() const {
    // The goal is the stage's own: its areas, cat boxes or enemies, or the level's count of boxes
    // and fish.
    return std::to_string(CurrentTargetCount()) + " / " + std::to_string(StageGoal::Count(*gameObject()));
}

void UpPanelTarget::InGameState() {
    // Written directly because, unlike the scores below, the target count has no update call here
    // to bring its first value.
    if (targetText) targetText->SetText(TargetCountText());
    EventManager* events = EventManager::Instance();
    events->DisplayTargetAmount.Subscribe(this, &UpPanelTarget::ShowTargetAmount);
    events->DisplayHighScore.Subscribe(this, &UpPanelTarget::ShowHighScoreAmount);
    // Each update call follows its own Subscribe. The other way round, the panel would miss that
    // first notice.
    events->UpdateHighScore();
    events->DisplayTodayHighScore.Subscribe(this, &UpPanelTarget::ShowTodayHighScoreAmount);
    events->UpdateTodayHighScore();
    events->DisplayStageHighScore.Subscribe(this, &UpPanelTarget::ShowStageHighScoreAmount);
    events->UpdateStageHighScore();
}

void UpPanelTarget::ShowTargetAmount() {
    for (auto& t : twTargetText)
        if (t) t->Play();
    if (targetText) targetText->SetText(TargetCountText());
}

void UpPanelTarget::ShowHighScoreAmount() {
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    // Adds up the grand slams of all stages: counts of 0, 2 and 1 give 3, drawn as " X 3" beside
    // the star. With a sum of 0 the plain high score is drawn.
    const int slams = std::accumulate(user.listStageGrandSlam.begin(), user.listStageGrandSlam.end(), 0);
    if (!highText) return;
    if (slams < 1) {
        highText->SetText(std::to_string(user.highScore));
        return;
    }
    ShowStar(highStar);
    highText->SetText(" X " + std::to_string(slams));
}

void UpPanelTarget::ShowTodayHighScoreAmount() {
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    if (!todayHighText) return;
    if (user.todayGrandSlamCount <= 0) {
        todayHighText->SetText(std::to_string(user.todayHighScore));
        return;
    }
    ShowStar(todayHighStar);
    todayHighText->SetText(" X " + std::to_string(user.todayGrandSlamCount));
}

void UpPanelTarget::ShowStageHighScoreAmount() {
    const int id = GameData::Instance()->stageInfo.id;
    // Turns the stage id into a slot of the per-stage lists. With an offset of 100, id 205 would
    // give slot 5. An offset of 0 uses the id itself, which also avoids a division by zero, and -1
    // puts every stage in slot 0.
    int k = 0;
    if constexpr (StaticData::stageOffSet == 0)
        k = id;
    else if constexpr (StaticData::stageOffSet == -1)
        k = 0;
    else
        k = id % StaticData::stageOffSet;
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    // A negative id gives a negative remainder, and is dropped here before the cast to size_t
    // could turn it into a huge index.
    if (k < 0 || k >= StaticData::stageMaxCount) return;
    const auto slot = static_cast<size_t>(k);
    if (!stageHighText || slot >= user.listStageHigh.size()) return;
    // Here the score decides, not the slam count as in the other two: 99 is drawn as a number, 100
    // or more as a star. If the slam list is too short for the slot, the text reads " X 0".
    if (user.listStageHigh[slot] < 100) {
        stageHighText->SetText(std::to_string(user.listStageHigh[slot]));
        return;
    }
    ShowStar(stageHighStar);
    const int slams = slot < user.listStageGrandSlam.size() ? user.listStageGrandSlam[slot] : 0;
    stageHighText->SetText(" X " + std::to_string(slams));
}

engine::Routine UpPanelTarget::CountTargetNoText() {
    co_await engine::Wait::Seconds(2.5f);
    // Read once, after the wait, so changes during the count-up are not picked up.
    const int m = CurrentTargetCount();
    // Ends a step short of m: the last text is the value just below it.
    float p = 0;
    while (p < 1) {
        if (targetText) targetText->SetText(std::to_string(std::lround(static_cast<float>(m) * p)));
        // Covers the range in about half a second at any frame rate. With m at 8 and frames of
        // 0.125 s the texts are 0, 2, 4 and 6.
        p += 2 * engine::Time::deltaTime();
        co_await engine::Wait::NextFrame();
    }
}
