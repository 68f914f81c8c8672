/*
 * Builds the stage interface in a fresh world for each test, then gives tests short ways to feed
 * it data and read back what it displays. SetUp stops short of calling the interface's Init, so a
 * test first sets its profile and stage, then calls Init itself. Lookups start from the interface
 * root, so objects placed beside it on the canvas are not found by them.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/UIManager.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/SceneManagers.h"

// The shipped stage interface under a canvas, on the shipped tables, with a profile read from a
// save file the test writes. The state machine is there for its state only: it does not run.
class HudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("HUD_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage("en");
        folder_ = FreshFolder("purrade-hud");
        // Made up front because the file stream in Profile creates the file but not its parent
        // folders.
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
        engine::Platform::SetDataPath(folder_.string());

        data = GameData::Instance();
        ASSERT_TRUE(data->DataLoad()) << data->loadError();
        gm = AddSceneManager<GameManager>();
        gm->SetEnabled(false);
        // Set directly, so no state change code runs.
        gm->curState = GameManager::State::Ready;

        canvas = engine::GameObject::Create("Canvas");
        canvas->SetTransformType<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* prefab = engine::Resources::Load<engine::Prefab>("UI/InGame/InGameUI");
        ASSERT_NE(prefab, nullptr);
        ui = engine::Instantiate(prefab, canvas)->GetComponent<UIManager>();
        ASSERT_NE(ui, nullptr);
    }
    // The language, platform and log echo are process-wide, so they are put back for the tests
    // that follow.
    void TearDown() override {
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Platform::SetPlatform(engine::PlatformKind::Desktop);
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // The members given replace the fresh record's.
    void Profile(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the whole record is on disk
        // before the load below reads it.
        std::ofstream(folder_ / "Resources" / "GameData" / "UserData.json") << json;
        ASSERT_TRUE(UserInfoManager::Instance()->LoadUserInfo());
    }
    void Stage(int id, TargetType type, int seconds) {
        data->stageInfo.id = id;
        data->stageInfo.targetType = type;
        data->stageInfo.stageTime = seconds;
    }
    // By name anywhere below the interface root, or by a path from it.
    engine::GameObject* Obj(const std::string& name) const {
        // "ReadyImage/Text" has a slash and is followed as a path; "Stage" has none and is
        // searched for by name.
        return name.find('/') != std::string::npos ? ui->gameObject()->Find(name)
                                                   : HudParts::Find(ui->gameObject(), name);
    }
    // Null means either that the object is missing or that it lacks the component.
    template <class T>
    T* Part(const char* name) const {
        engine::GameObject* obj = Obj(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const char* name) const {
        auto* t = Part<engine::Text>(name);
        // A missing text yields a readable marker, so a comparison fails with the name instead of
        // crashing.
        return t ? t->text() : "<missing " + std::string(name) + ">";
    }
    // An inactive parent also makes this false, as does a name that is not found.
    bool Shown(const char* name) const {
        engine::GameObject* obj = Obj(name);
        return obj && obj->activeInHierarchy();
    }

    GameData* data = nullptr;
    GameManager* gm = nullptr;
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;

private:
    std::filesystem::path folder_;
};
