// Saving the player record against writing the same bytes with a plain write-and-rename: what the
// serialisation and the atomic replace cost on top of the disk write itself.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameData/GameData.h"
#include "game/profile/DataManager.h"
#include "game/profile/UserInfoManager.h"

using namespace engine;

namespace {

// Times a full save of a generated player record, its serialisation alone, and raw writes of the
// same bytes with and without a sync. Each benchmark rebuilds the record on disk through
// StartProfile, so none depends on another having run. All of them work in one temporary folder
// whose name holds the process id, which keeps parallel runs apart, and main deletes it before
// printing the ratios.
std::filesystem::path Folder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("purrade-profile-bench-" + std::to_string(getpid()));
    return folder;
}

// A player well into the game: 50 pieces of furniture, all 99 cats, every stage slot played.
UserInfo WellFilled() {
    UserInfo u;
    u.catJelly = 7;
    u.catnip = 123456;
    u.bell = 9876;
    for (int m = 1; m <= 8; ++m) u.sectors.push_back(m);
    for (int i = 1; i <= 50; ++i) {
        // Pieces 1 to 25 go to the field list with a third argument that cycles through 1 to 8,
        // the same values as the sectors above: piece 7 gets 8, piece 8 gets 1. The other 25 go to
        // the inventory list with zeros.
        FurnitureInfo f(i, 100 + i, i <= 25 ? 1 + i % 8 : 0, i <= 25 ? 1 : 0);
        f.grade = 1 + i % 3;
        f.isOpened = true;
        (i <= 25 ? u.fieldFntInfos : u.invenFntInfos).push_back(f);
        u.registerFntIDs.push_back(100 + i);
    }
    for (int n = 1; n < 100; ++n) {
        u.catIDs[static_cast<size_t>(n)] = n;
        u.baseCatInfos.emplace_back(n, 20 + n);
        u.registerCatIDs.push_back(n);
    }
    for (int i = 0; i < 20; ++i) u.invenItemInfos.emplace_back(i + 1, 3);
    for (int s = 0; s < 200; ++s) {
        // High scores cycle through 40 to 99, so slot 59 gets 99 and slot 60 starts again at 40.
        u.listStageHigh[static_cast<size_t>(s)] = 40 + s % 60;
        u.listStageGrandSlam[static_cast<size_t>(s)] = s % 4;
    }
    for (int i = 0; i < 30; ++i) u.todayScores.push_back(i * 3 % 97);
    u.catLineIDList = {1, 2, 3, 4};
    u.restSec = 123.5f;
    return u;
}

// The order matters: the world is reset and the data path set first, and the filled record is on
// disk before Init runs.
UserInfoManager* StartProfile() {
    World::Reset();
    Log::SetEcho(false);
    Platform::SetDataPath(Folder().string());
    // The path is joined as plain text, so Path_UserData has to bring its own leading separator to
    // land inside the folder.
    const std::string path = Folder().string() + StaticData::Path_UserData;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DataManager::SaveJsonData(WellFilled().ToJson(), path);
    UserInfoManager* m = UserInfoManager::Instance();
    m->Init();
    return m;
}

void BM_SaveUserInfo(benchmark::State& state) {
    UserInfoManager* m = StartProfile();
    for (auto _ : state) m->SaveUserInfo();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(m->userInfo().ToJson().size()));
}
BENCHMARK(BM_SaveUserInfo);

// The record is serialised once before the loop, so only file work is timed. The temporary file
// sits beside its target, which keeps the rename within one file system.
void BM_RawWriteRename(benchmark::State& state) {
    UserInfoManager* m = StartProfile();
    const std::string bytes = m->userInfo().ToJson();
    const std::string path = m->SaveFilePath() + ".raw";
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        FILE* f = std::fopen(temp.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        std::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawWriteRename);

// The same with the data forced to the disk before the rename, as the save does.
void BM_RawWriteSyncRename(benchmark::State& state) {
    UserInfoManager* m = StartProfile();
    const std::string bytes = m->userInfo().ToJson();
    const std::string path = m->SaveFilePath() + ".raw";
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        FILE* f = std::fopen(temp.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // fsync only forces out what the kernel already holds, so the stdio buffer has to be
        // flushed first.
        std::fflush(f);
        fsync(fileno(f));
        std::fclose(f);
        std::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawWriteSyncRename);

void BM_SerialiseOnly(benchmark::State& state) {
    UserInfoManager* m = StartProfile();
    for (auto _ : state) benchmark::DoNotOptimize(m->userInfo().ToJson());
}
BENCHMARK(BM_SerialiseOnly);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MeanTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    World::Reset();
    std::filesystem::remove_all(Folder());
    const double save = reporter.Of("BM_SaveUserInfo"), raw = reporter.Of("BM_RawWriteRename"),
                 synced = reporter.Of("BM_RawWriteSyncRename");
    // With a save of 300 us and a synced write of 250 us this prints 1.200. A ratio is left out if
    // either mean is not above zero.
    if (save > 0 && synced > 0) std::printf("ratio save_vs_raw_synced_write %.3f\n", save / synced);
    if (save > 0 && raw > 0) std::printf("ratio save_vs_raw_write %.3f\n", save / raw);
    benchmark::Shutdown();
    return 0;
}
