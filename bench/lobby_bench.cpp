// One headless lobby frame at its busiest: all 100 numbered stones with 99 cats and the guide cat
// walking to an item along their grid paths, the main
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
#include "game/lobby/Item.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/MapDrag.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/UserInfo.h"
#include "support/MeanTimeReporter.h"

using namespace engine;

namespace {

constexpr int kCats = 99;

std::filesystem::path Folder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("purrade-lobby-bench-" + std::to_string(getpid()));
    return folder;
}

// A player at the last UI level, so the menu fans out all its buttons, who owns every cat (all
// announced already), so each stone holds a cat.
void WriteProfile() {
    UserInfo u;
    u.UILevel = 7;
    for (int n = 1; n <= kCats; ++n) {
        u.catIDs[static_cast<size_t>(n)] = n;
        u.registerCatIDs.push_back(n);
    }
    const std::string path = Folder().string() + StaticData::Path_UserData;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DataManager::SaveJsonData(u.ToJson(), path);
}

// The lobby settled with its full cat line, every cat walking to an item and the menu open. Null
// if the lobby did not get there.
LobbyManager* StartLobby() {
    World::Reset();
    Log::SetEcho(false);
    WriteProfile();
    if (!SceneManager::LoadSceneNow("Lobby")) return nullptr;
    // The cat templates load first, a frame each.
    GameData::Instance()->LoadCats();
    for (int i = 0; i < 240; ++i) FrameLoop::Step(1.0 / 60);
    auto* lobby = FindObjectOfType<LobbyManager>();
    auto* ui = FindObjectOfType<LobbyUIManager>();
    if (!lobby || !ui || !ui->btnMenuMain || lobby->curState != LobbyManager::State::LobbyMode)
        return nullptr;

    // Every cat of the line walks to a fish put on the attic floor, as its smell would send them.
    auto* cats = lobby->lobbyCatManager.get();
    if (!cats || cats->myCats.size() != kCats + 1) return nullptr;
    const auto* fish = Resources::Load<Prefab>("Item/Fish");
    if (!fish) return nullptr;
    GameObject* item = Instantiate(fish, Vector3{0, -8, 0}, Quaternion::Identity(), nullptr);
    if (auto* it = item->GetComponent<Item>()) {
        it->Init(1);
        it->UseItem();
    }
    for (auto& cat : cats->myCats)
        if (cat) cat->SmellFlavor(Item::kFlavor, Item::kStrength, item->transform()->position());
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
    std::vector<LobbyCat*> cats;
    for (auto& cat : lobby->lobbyCatManager->myCats)
        if (cat) cats.push_back(cat.get());
    int walkingAtStart = 0;
    for (LobbyCat* cat : cats) walkingAtStart += cat->isMoving ? 1 : 0;
    state.counters["catsWalkingAtStart"] = walkingAtStart;
    for (auto _ : state) {
        // Cats that reached the fish smell the next one, so the line never stands still.
        if (frame % 600 == 599)
            for (LobbyCat* cat : cats)
                if (!cat->isMoving)
                    cat->SmellFlavor(Item::kFlavor, Item::kStrength,
                                     {0, (frame / 600) % 2 ? -8.f : -28.f, 0});
        // The finger sways up and down by 700 pixels, so the camera keeps following it.
        const float y = 900 + 350 * std::sin(frame++ * 0.05f);
        Input::MovePointer({300, y});
        FrameLoop::Step(1.0 / 60);
    }
    // The drag really moved the house: how far the camera stands from where it started.
    state.counters["cameraMoved"] = std::abs(camera->position().y - startY);
    int walking = 0;
    for (LobbyCat* cat : cats) walking += cat->isMoving ? 1 : 0;
    state.counters["catsWalking"] = walking;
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
