// One headless lobby frame at its busiest: all 100 numbered stones standing in the house, the main
// menu unfolded with every button a player can unlock, and a finger dragging the house, against the
// frame budget of a 60 Hz display.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "game/GameData/GameData.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/MapDrag.h"
#include "game/lobby/Stones.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/UserInfo.h"
#include "support/MeanTimeReporter.h"

using namespace engine;

namespace {

constexpr int kStones = 100;

std::filesystem::path Folder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("purrade-lobby-bench-" + std::to_string(getpid()));
    return folder;
}

// A player at the last UI level, so the menu fans out all its buttons.
void WriteProfile() {
    UserInfo u;
    u.UILevel = 7;
    const std::string path = Folder().string() + StaticData::Path_UserData;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DataManager::SaveJsonData(u.ToJson(), path);
}

// The lobby settled, with the stones laid along the floors four to a turn and the menu open. Null
// if the lobby did not get there.
LobbyManager* StartLobby() {
    World::Reset();
    Log::SetEcho(false);
    WriteProfile();
    if (!SceneManager::LoadSceneNow("Lobby")) return nullptr;
    for (int i = 0; i < 120; ++i) FrameLoop::Step(1.0 / 60);
    auto* lobby = FindObjectOfType<LobbyManager>();
    auto* ui = FindObjectOfType<LobbyUIManager>();
    if (!lobby || !ui || !ui->btnMenuMain || lobby->curState != LobbyManager::State::LobbyMode)
        return nullptr;

    const auto* stone = Resources::Load<Prefab>("UI/Stone");
    if (!stone) return nullptr;
    GameObject* line = GameObject::Create("CatLine");
    for (int a = 0; a < kStones; ++a) {
        // Twenty to a floor, in two rows of ten, from the attic down.
        const int floor = a / 20, row = (a / 10) % 2, col = a % 10;
        GameObject* place = GameObject::Create(std::to_string(a), line);
        place->transform()->SetPosition({-3.0f + col * 1.1f, -6.2f - floor * 9.8f + row * 1.4f, 0});
        auto* s = Instantiate(stone, place)->GetComponent<Stones>();
        if (!s) return nullptr;
        s->Init(a, a % 9 == 0 ? 1 : 0);
        s->SetLeft(a % 8 >= 1 && a % 8 <= 4);
    }
    ui->btnMenuMain->btn->onClick().Invoke();
    for (int i = 0; i < 30; ++i) FrameLoop::Step(1.0 / 60);
    if (ui->btnMenuMain->isFold()) return nullptr;
    Input::SetPointer(true, {300, 900});
    FrameLoop::Step(1.0 / 60);
    return lobby;
}

void BM_LobbyFrame(benchmark::State& state) {
    LobbyManager* lobby = StartLobby();
    if (!lobby) {
        state.SkipWithError("the lobby did not settle with its stones and open menu");
        return;
    }
    Transform* camera = lobby->mapDrag->transform();
    const float startY = camera->position().y;
    int frame = 0;
    for (auto _ : state) {
        // The finger sways up and down by 700 pixels, so the camera keeps following it.
        const float y = 900 + 350 * std::sin(frame++ * 0.05f);
        Input::MovePointer({300, y});
        FrameLoop::Step(1.0 / 60);
    }
    // The drag really moved the house: how far the camera stands from where it started.
    state.counters["cameraMoved"] = std::abs(camera->position().y - startY);
    Input::SetPointer(false, {300, 900});
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    options.headless = true;
    options.scene = "Lobby";
    options.dataDir = Folder().string();
    options.seed = 1;
    LaunchOptions::Apply(options);
    MeanTimeReporter reporter;
    const bool ran = RunBenchmarks(argc, argv, reporter);
    World::Reset();
    std::filesystem::remove_all(Folder());
    if (!ran) return 1;
    const double frame = reporter.Of("BM_LobbyFrame");
    if (frame > 0) std::printf("ratio frame_budget %.5f\n", frame / (1.0 / 60));
    return frame > 0 ? 0 : 1;
}
