// Whole headless frames of a random stage at its heaviest: a 99-cat train and all eight random
// targets showing, against the frame budget of a 60 Hz display.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/boot/StartUp.h"
#include "game/profile/DataManager.h"
#include "game/profile/UserInfo.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/MapManager.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"
#include "support/MeanTimeReporter.h"

using namespace engine;

namespace {

constexpr int kStage = 60000;
constexpr int kTrain = 99;

std::filesystem::path Folder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("purrade-stage-bench-" + std::to_string(getpid()));
    return folder;
}

// A player owning all 99 cats, so the train is made of real cat bodies, who has seen the tutorials.
void WriteProfile() {
    UserInfo u;
    for (int n = 1; n < kTrain + 1 && n < static_cast<int>(u.catIDs.size()); ++n)
        u.catIDs[static_cast<size_t>(n)] = n;
    u.seenTutorial1 = true;
    u.listSeenTutorial = {true, true};
    const std::string path = Folder().string() + StaticData::Path_UserData;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DataManager::SaveJsonData(u.ToJson(), path);
}

// From the start tile (5, 3) facing up on the 11 x 11 cells: up the middle, round the right half
// in columns, along the bottom and up the left half in columns, never crossing itself.
const std::vector<Direction>& Way() {
    static const std::vector<Direction> way = [] {
        const std::pair<Direction, int> runs[] = {
            {Direction::Up, 7},  {Direction::Right, 5}, {Direction::Down, 10}, {Direction::Left, 1},
            {Direction::Up, 9},  {Direction::Left, 1},  {Direction::Down, 9},  {Direction::Left, 1},
            {Direction::Up, 9},  {Direction::Left, 1},  {Direction::Down, 9},  {Direction::Left, 6},
            {Direction::Up, 10}, {Direction::Right, 1}, {Direction::Down, 9},  {Direction::Right, 1},
            {Direction::Up, 9},  {Direction::Right, 1}, {Direction::Down, 9},  {Direction::Right, 1},
            {Direction::Up, 9},
        };
        std::vector<Direction> w;
        for (const auto& [d, n] : runs) w.insert(w.end(), static_cast<size_t>(n), d);
        return w;
    }();
    return way;
}

// The stage in its game state with the full train and every random target shown. Null if the
// stage did not get there.
GameManager* StartStage(size_t* next) {
    World::Reset();
    // A reset forgets the options: the stage and the data folder are set again for each run.
    LaunchOptions options;
    options.headless = true;
    options.scene = "InGame";
    options.stage = kStage;
    options.dataDir = Folder().string();
    options.seed = 1;
    LaunchOptions::Apply(options);
    Log::SetEcho(false);
    WriteProfile();
    if (!SceneManager::LoadSceneNow("InGame")) return nullptr;
    StartUp::BeforeFirstFrame("InGame");
    GameData* data = GameData::Instance();
    GameManager* gm = nullptr;
    for (int i = 0; i < 1000; ++i) {
        FrameLoop::Step(1.0 / 60);
        gm = FindObjectOfType<GameManager>();
        if (gm && !data->isGameCatLoading && gm->state() == GameManager::State::Ready) break;
    }
    if (!gm || gm->state() != GameManager::State::Ready) return nullptr;
    Input::SetPointer(true, {540, 960});
    FrameLoop::Step(1.0 / 60);
    Input::SetPointer(false, {540, 960});
    FrameLoop::Step(1.0 / 60);
    if (gm->state() != GameManager::State::Game) return nullptr;

    // The train grows a cat per tic, as boxes would make it, along the winding way, so its cats
    // stand one to a tile as in play rather than stacked on one.
    CatManager* cats = CatManager::Instance();
    size_t& step = *next;
    for (step = 0; static_cast<int>(cats->catsList.size()) < kTrain; ++step) {
        if (step >= Way().size()) return nullptr;
        cats->InputDir(Way()[step]);
        if (!cats->SetNextPosCats()) return nullptr;
        const size_t before = cats->catsList.size();
        cats->MakeCat();
        if (cats->catsList.size() == before) return nullptr;
    }
    MapManager* map = MapManager::Instance();
    TargetManager* targets = TargetManager::Instance();
    const float columns[] = {0.5f, 1.5f, 2.5f, 3.5f, 6.5f, 7.5f, 8.5f, 9.5f};
    for (size_t i = 0; i < targets->targetList.size() && i < 8; ++i) {
        Target* t = targets->targetList[i].get();
        if (!t) return nullptr;
        const Vector2 p = map->GetTileCenter(Vector2{columns[i], 1.5f});
        t->ChangePosition(p);
        t->SetSpriteSortOrder(p.y);
        t->SetHigh(map->TileInt(p));
        t->gameObject()->SetActive(true);
    }
    return gm;
}

void BM_StageFrame(benchmark::State& state) {
    size_t next = 0;  // the step of the way the train takes at the next tic
    GameManager* gm = StartStage(&next);
    if (!gm) {
        state.SkipWithError("the stage did not reach its game state");
        return;
    }
    CatManager* cats = CatManager::Instance();
    int runs = 1;
    for (auto _ : state) {
        // Steered on along the way as a player would, one input before each tic.
        if (gm->curTime >= gm->tic && next < Way().size()) cats->InputDir(Way()[next++]);
        FrameLoop::Step(1.0 / 60);
        if (gm->state() != GameManager::State::Game) {
            // The run has ended at an edge or in a clear: play it again, off the clock.
            state.PauseTiming();
            gm = StartStage(&next);
            cats = CatManager::Instance();
            ++runs;
            if (!gm) {
                state.SkipWithError("the stage did not restart");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = runs;
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MeanTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    World::Reset();
    std::filesystem::remove_all(Folder());
    const double frame = reporter.Of("BM_StageFrame");
    if (frame > 0) std::printf("ratio frame_budget %.5f\n", frame / (1.0 / 60));
    benchmark::Shutdown();
    return 0;
}
