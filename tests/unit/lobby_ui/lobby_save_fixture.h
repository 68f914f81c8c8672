#pragma once
// A fresh data folder with a hand-written save, the lasting managers set up on it, and presses
// and releases at interface objects as a finger makes them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"

class LobbySaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("LOBBY_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        folder_ = FreshFolder("purrade-lobbysave");
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // The lasting managers as the start-up sets them up, on a hand-written save.
    bool Boot(const std::string& profileJson) {
        engine::Platform::SetDataPath(folder_.string());
        engine::Platform::SetLanguage("en");
        std::ofstream(folder_ / "Resources" / "GameData" / "UserData.json") << profileJson;
        GameData* data = GameData::Instance();
        data->Init();
        if (data->loadFailed()) return false;
        UserInfoManager::Instance()->Init();
        AudioManager::Instance()->Init();
        return true;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(1.0 / 60);
    }
    // A press and release in the middle of the object at path, as a finger would.
    void Tap(const std::string& path) {
        const auto at = engine::EventSystem::ScreenPointOf(path);
        ASSERT_TRUE(at) << path;
        engine::Input::SetPointer(true, *at);
        Step();
        engine::Input::SetPointer(false, *at);
        Step();
    }
    nlohmann::json Saved() const {
        std::ifstream in(folder_ / "Resources" / "GameData" / "UserData.json");
        return nlohmann::json::parse(in);
    }

    std::filesystem::path folder_;
};
