/*
 * Sets up a headless result screen for tests, with files, clock, random numbers, adverts,
 * analytics and scene loads under the test's control. SetUp first resets the world and points the
 * engine at a fresh data folder, then fills the text table, installs the fake services, starts a
 * profile from a save file, and last builds the window from its prefab. A test then drives the
 * window, steps frames, and reads what happened from the profile, the recorded events and the list
 * of loads. The order matters because later steps read what earlier ones put in place. TearDown
 * puts the process-wide settings back.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameData.h"
#include "game/ads/ADManager.h"
#include "game/ads/AdListener.h"
#include "game/ads/AdService.h"
#include "game/ads/AnalyticsService.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/DateTime.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/MiniWindow.h"
#include "game/stage_ui/WinResult.h"
#include "game/stage_ui/WinResultFail.h"
#include "game/stage_ui/WinResultSuccess.h"
#include "tests/unit/fresh_folder.h"

// Adverts that show only when the test finishes them.
class ScriptedAds : public AdService {
public:
    void Initialize(const std::string&) override {}
    // Holds plain pointers and owns nothing, so a listener has to be removed before it is
    // destroyed if Finish may still run.
    void AddListener(AdListener* l) override { listeners.push_back(l); }
    void RemoveListener(AdListener* l) override { std::erase(listeners, l); }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placementId) override { shown.push_back(placementId); }

    // Plays the end of the advert shown last. The assertion returns from this function only, so
    // the calling test goes on after a failure here.
    void Finish(AdResult result) {
        ASSERT_FALSE(shown.empty()) << "no advert was shown";
        const std::string placement = shown.back();
        // Walks a copy, because a listener may add or remove listeners from inside OnAdFinish,
        // which would invalidate iterators into the member list.
        for (AdListener* l : std::vector<AdListener*>(listeners)) l->OnAdFinish(placement, result);
    }

    // A test sets this to false to act out a placement that has no advert loaded.
    bool ready = true;
    std::vector<std::string> shown;
    std::vector<AdListener*> listeners;
};

class RecordedAnalytics : public AnalyticsService {
public:
    // Keeps events in the order they were sent, so a test can check both their number and their
    // content.
    void CustomEvent(const std::string& name, const Values& values) override {
        events.emplace_back(name, values);
    }
    std::vector<std::pair<std::string, Values>> events;
};

// The shipped result window under a canvas, over a profile written as a save file, a stage
// manager that only holds the run's score, texts "t<id>", and scripted adverts and analytics.
// Scene loads are counted instead of building anything.
class ResultFixture : public ::testing::Test {
protected:
    // A failed ASSERT in here makes the framework skip the test body, while TearDown still runs
    // and cleans up.
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage("en");
        folder_ = FreshFolder("purrade-result");
        engine::Platform::SetDataPath(folder_.string());
        // The clock stands still at noon, so counters kept per day do not depend on when the tests
        // run.
        DateTime::SetClock([] { return DateTime{2026, 3, 15, 12, 0, 0}.ToTime(); });
        // A fixed seed makes random picks repeat from run to run.
        engine::Random::InitState(1);
        loads.clear();

        for (const char* scene : {"Lobby", "InGame", "CatGacha", "4Cut"})
            engine::SceneManager::RegisterScene(scene, [this, scene](engine::Scene&) {
                // Returning true reports the load as done, and the name in the list is the only
                // trace it leaves.
                loads.push_back(scene);
                return true;
            });

        data = GameData::Instance();
        // Builds {"list":[{"_ID":1,"_English":"t1"},{"_ID":2,"_English":"t2"} and so on up to 69.
        // The comma goes before each entry except the first, which keeps the JSON valid. A test
        // can then tell from "t41" that text 41 was chosen.
        std::string json = R"({"list":[)";
        for (int id = 1; id <= 69; ++id)
            json += (id > 1 ? "," : "") + std::string(R"({"_ID":)") + std::to_string(id) +
                    R"(,"_English":"t)" + std::to_string(id) + R"("})";
        json += "]}";
        std::string error;
        ASSERT_TRUE(data->dataText.FromJson(json, &error)) << error;
        data->stageInfo.id = 60000;

        // The service takes over the unique_ptr, and the fixture keeps the returned pointer only
        // to inspect the fake. Both fakes go in before ADManager is initialised.
        ads = AdService::Install(std::make_unique<ScriptedAds>());
        analytics = AnalyticsService::Install(std::make_unique<RecordedAnalytics>());
        ADManager::Instance()->Init();
        AudioManager::Instance()->Init();

        // An empty {} becomes a null JSON value with no items, so the profile starts from the
        // defaults plus the stage high of 20.
        SetProfile({});
        engine::GameObject* gmObj = engine::GameObject::Create("GameManager");
        gm = gmObj->AddComponent<GameManager>();
        // Switched off before any frame is stepped, so later calls to Seconds do not run the stage
        // logic.
        gm->SetEnabled(false);

        canvas = engine::GameObject::Create("Canvas");
        canvas->SetTransformType<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* prefab = engine::Resources::Load<engine::Prefab>("UI/InGame/WinResult");
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* obj = engine::Instantiate(prefab, canvas);
        ASSERT_NE(obj, nullptr);
        win = obj->GetComponent<WinResult>();
        ASSERT_NE(win, nullptr);
        win->Init();
        ASSERT_TRUE(win->winResultFail && win->winResultSuccess);
        fail = win->winResultFail.get();
        success = win->winResultSuccess.get();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // A player past the tutorial who has played today and has catnip for a draw, so that the
    // catnip offers are the fixed "new cat" line; `changes` replaces members of that record.
    static nlohmann::ordered_json Veteran() {
        // The JSON library turns a list of pairs that start with a string into an object. The
        // inner {4, 8} starts with a number, so it stays an array.
        return {{"gameLevel", 2},       {"gameCount", 10},          {"todayGameCount", 5}, {"highScore", 50},
                {"todayHighScore", 30}, {"todayHighScoreCount", 0}, {"catnip", 100},       {"gachaCount", 3},
                {"stageLimit", 11},     {"todayScores", {4, 8}}};
    }

    // Writes the save file and starts the profile from it.
    void SetProfile(const nlohmann::ordered_json& changes, int stageHigh = 20) {
        auto j = nlohmann::ordered_json::parse(UserInfo().ToJson());
        j["listStageHigh"][0] = stageHigh;
        for (auto& [key, value] : changes.items()) j[key] = value;
        const auto path = folder_ / "Resources" / "GameData" / "UserData.json";
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Init runs.
        std::ofstream(path, std::ios::binary) << j.dump();
        UserInfoManager::Instance()->Init();
    }

    const UserInfoManager& profile() const { return *UserInfoManager::Instance(); }

    // The message windows under the failure window, top to bottom.
    std::vector<MiniWindow*> Windows() const {
        // Asks for inactive children too, then drops windows that are no longer alive.
        std::vector<MiniWindow*> out;
        for (MiniWindow* w : fail->gameObject()->GetComponentsInChildren<MiniWindow>(true))
            if (w->alive()) out.push_back(w);
        return out;
    }

    // Steps whole frames at 60 per second, rounded to the nearest: 1.5 s gives 90.
    static void Seconds(float s) { engine::FrameLoop::StepFrames(static_cast<int>(s * 60 + 0.5f)); }

    std::filesystem::path folder_;
    GameData* data = nullptr;
    GameManager* gm = nullptr;
    ScriptedAds* ads = nullptr;
    RecordedAnalytics* analytics = nullptr;
    engine::GameObject* canvas = nullptr;
    WinResult* win = nullptr;
    WinResultFail* fail = nullptr;
    WinResultSuccess* success = nullptr;
    std::vector<std::string> loads;
};
