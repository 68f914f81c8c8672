/*
 * Connects the launch options and the run report to a running stage. The option hooks only read
 * the current launch options, while RegisterReport installs a collector that looks up the stage's
 * managers each time it runs, so it holds no pointer to them between runs. Failure messages take a
 * separate path: they are written to the report at once when handed over.
 */
#include "game/stage/StageLaunch.h"

#include <algorithm>
#include <optional>

#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunReport.h"
#include "engine/scene/SceneManager.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/stage/Area.h"
#include "game/stage/AutoPlayer.h"
#include "game/stage/Cat.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/TargetManager.h"

namespace {

const char* StateName(GameManager::State s) {
    switch (s) {
        case GameManager::State::Init:
            return "Init";
        case GameManager::State::Ready:
            return "Ready";
        case GameManager::State::Game:
            return "Game";
        case GameManager::State::Pause:
            return "Pause";
        case GameManager::State::GameOver:
            return "GameOver";
        case GameManager::State::GameClear:
            return "GameClear";
        case GameManager::State::Tutorial:
            return "Tutorial";
        case GameManager::State::Intermission:
            return "Intermission";
    }
    // Reached only by a value outside the listed enumerators, so the report still gets a text.
    return "Unknown";
}

const char* DyingName(DyingType d) {
    switch (d) {
        case DyingType::Default:
            return "Default";
        case DyingType::Falling:
            return "Falling";
        case DyingType::Shocking:
            return "Shocking";
        case DyingType::HitHigh:
            return "HitHigh";
        case DyingType::AreaTimeOver:
            return "AreaTimeOver";
        case DyingType::CatHit:
            return "CatHit";
        case DyingType::EdgeHit:
            return "EdgeHit";
    }
    return "Unknown";
}

}  // namespace

void StageLaunch::AttachAutoPlayer() {
    if (engine::LaunchOptions::current().autoplay) AutoPlayer::Attach();
}

std::optional<int> StageLaunch::ForcedStage() {
    // Empty when no stage was asked for, which callers must tell apart from a stage number.
    return engine::LaunchOptions::current().stage;
}

int StageLaunch::GameLevelReaching(int stage) {
    // The random stages are tested first, as a range from stageOffSet upwards; the second tutorial
    // stage is a single number, and all others need no level.
    if (stage >= StaticData::stageOffSet) return 2;
    if (stage == StaticData::tutorialStage2) return 1;
    return 0;
}

void StageLaunch::RegisterReport() {
    // The collector outlives a world reset in tests; it reads the stage only while one runs.
    static bool registered = false;
    // The flag is set only past this test, so a call made while no report is requested leaves a
    // later call free to register.
    if (registered || engine::LaunchOptions::current().report.empty()) return;
    registered = true;
    engine::RunReport::AddCollector([] {
        GameManager* gm = engine::FindObjectOfType<GameManager>();
        // Without a GameManager nothing is set, so the collector adds no stage lines outside a
        // stage.
        if (gm == nullptr) return;
        engine::RunReport::Set("stage", gm->stageNum);
        engine::RunReport::Set("state", StateName(gm->curState));
        // lastDyingType counts only in the GameOver state; in any other state the cause is an
        // empty text.
        engine::RunReport::Set("gameOverCause", gm->curState == GameManager::State::GameOver
                                                    ? DyingName(gm->lastDyingType)
                                                    : "");
        engine::RunReport::Set("score", gm->curScore);
        const TargetManager* targets = TargetManager::Of(*gm->gameObject());
        engine::RunReport::Set("targetsMet", targets ? targets->targetCount : 0);
        // The tightest area: its own timer left when it was met (or now).
        if (targets) {
            // Stays empty until the first Area is found, whose own time then seeds the minimum:
            // timers of 12.5, 8 and 20 give 8. Without areas the key is left out rather than
            // reported as zero.
            std::optional<float> least;
            for (const auto& t : targets->targetList)
                if (const auto* area = dynamic_cast<const Area*>(t.get()))
                    least = std::min(least.value_or(area->timeSec), area->timeSec);
            if (least) engine::RunReport::Set("areaTimeLeft", *least);
        }
        engine::RunReport::Set("tics", gm->ticCount);
        // Areas carry their own timers, so their stage clock never runs: count its time in tics.
        const bool areas = GameData::Instance()->stageInfo.targetType == TargetType::AreaBase;
        // For example, a StageTime of 60 with 100 tics of 0.1 leaves 50.
        engine::RunReport::Set("timeLeft", areas ? gm->StageTime - gm->ticCount * gm->tic : gm->curStageTime);
        // The head cat is entry 0 of the list, which may be empty or hold an empty reference.
        if (const CatManager* cats = CatManager::Of(*gm->gameObject());
            cats && !cats->catsList.empty() && cats->catsList[0])
            engine::RunReport::Set("headCat", cats->catsList[0]->ID());
        if (const CatManager* cats = CatManager::Of(*gm->gameObject()))
            engine::RunReport::Set("trainLength", static_cast<int>(cats->catsList.size()));
    });
}

void StageLaunch::ReportFailMessages(const std::vector<std::pair<std::string, std::string>>& messages) {
    nlohmann::json lines = nlohmann::json::array();
    // The nested braces make each line a JSON object with the keys type and text, not an array of
    // pairs.
    for (const auto& [type, text] : messages) lines.push_back({{"type", type}, {"text", text}});
    engine::RunReport::Set("failMessages", std::move(lines));
}
