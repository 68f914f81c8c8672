#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameData/GameData.h"
#include "game/profile/DateTime.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"

// A profile test: its own data folder, a clock the test sets, and a world reset on both ends.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        folder_ = FreshFolder("purrade-profile");
        engine::Platform::SetDataPath(folder_.string());
        SetNow({2026, 3, 15, 12, 0, 0});
        DateTime::SetClock([this] { return now_.ToTime(); });
        AddCat(1, kBaseHeartOfCat1);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // A DataCat row in the repository, which the profile reads for base hearts and archive cats.
    static void AddCat(int id, int baseHeart, int likeFntType = 0) {
        DataCatRow row;
        row.Set_ID(id);
        row.Set_BaseHeart(baseHeart);
        row.Set_LikeFntType(likeFntType);
        GameData::Instance()->dataCat.AddList(row);
    }
    static constexpr int kBaseHeartOfCat1 = 25;

    // A new run in the same data folder: the engine reset, the clock and the repository kept.
    void Restart() {
        engine::World::Reset();
        engine::Platform::SetDataPath(folder_.string());
        DateTime::SetClock([this] { return now_.ToTime(); });
        AddCat(1, kBaseHeartOfCat1);
    }

    void SetNow(DateTime now) { now_ = now; }
    const DateTime& now() const { return now_; }

    std::filesystem::path SavePath() const { return folder_ / "Resources" / "GameData" / "UserData.json"; }
    std::filesystem::path SaveFolder() const { return SavePath().parent_path(); }

    void WriteSave(const std::string& text) {
        std::filesystem::create_directories(SaveFolder());
        std::ofstream(SavePath(), std::ios::binary) << text;
    }
    // A save file: the defaults of a record made at `now`, with the members of `changes` replaced.
    void WriteSaveWith(const nlohmann::ordered_json& changes) {
        auto j = nlohmann::ordered_json::parse(UserInfo().ToJson());
        for (auto& [key, value] : changes.items()) j[key] = value;
        WriteSave(j.dump());
    }
    std::string ReadSaveText() const {
        std::ifstream in(SavePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    nlohmann::ordered_json ReadSave() const { return nlohmann::ordered_json::parse(ReadSaveText()); }

    UserInfoManager* StartProfile() {
        UserInfoManager* m = UserInfoManager::Instance();
        m->Init();
        return m;
    }

    std::filesystem::path folder_;
    DateTime now_;
};
