#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/SceneManagers.h"

// The train fixture map (11 x 10 cells, limits (0.5, 0.5) to (9.5, 9.5); raised cells on row 2 at
// x 3..6 with levels 1, 2, 2, 1) with the target templates of tests/data/stage/targets.
class TargetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("TARGETS_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR "/stage/targets");
        folder_ = FreshFolder("purrade-targets");
        // The profile saves as the tests set scores and levels.
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
        engine::Platform::SetDataPath(folder_.string());

        GameData* data = GameData::Instance();
        data->stageInfo.id = 60001;
        data->stageInfo.floorMap = {1};
        data->stageInfo.highMap = {1};
        data->stageInfo.limitLeftDown = {0.5f, 0.5f};
        data->stageInfo.limitRightUp = {9.5f, 9.5f};
        auto* body = engine::Resources::Load<engine::Prefab>("Cat/Navi2");
        data->catObjs.fill(body);
        data->catObjs[0] = engine::Resources::Load<engine::Prefab>("Cat/Navi");
        data->balloonObjs.fill(engine::Resources::Load<engine::Prefab>("Cat/Balloon1"));
        AddSceneManager<MapManager>()->Init();
        cats = AddSceneManager<CatManager>();
        targets = AddSceneManager<TargetManager>();
        // The state machine is driven by hand: its own frame would run the beat.
        gm = AddSceneManager<GameManager>();
        gm->SetEnabled(false);
        gm->curState = GameManager::State::Game;
    }
    void TearDown() override {
        engine::World::Reset();
        // The shipped folder, not the one found at SetUp: a test that sets up twice would
        // otherwise leave the fixture folder behind for the next suite.
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // A train of `length` cats whose head stands on `at` facing `dir`, the tails' triggers live.
    HeadCat* Train(engine::Vector2 at, Direction dir, int length = 1) {
        cats->Init(at, dir);
        for (int i = 1; i < length; ++i) {
            Tic();
            cats->MakeCat();
        }
        Frames(30);  // past the new cats' trigger delay
        return cats->headCat.get();
    }
    Cat* CatAt(size_t i) const { return cats->catsList.at(i).get(); }

    // One beat: the tic, then the slide and the contacts of the frames until the next tic.
    bool Tic(int framesAfter = 22) {
        const bool ok = cats->SetNextPosCats();
        if (ok) cats->SetNextAnimations();
        Frames(framesAfter);
        return ok;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::StepFrames(1);
            cats->MoveingCats();
        }
    }

    template <class T>
    T* At(size_t i) const {
        return dynamic_cast<T*>(targets->targetList.at(i).get());
    }
    static bool Shown(const Target* t) { return t && t->gameObject()->activeSelf(); }
    static engine::Vector2 Pos(const engine::Component* c) {
        const engine::Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
    // Objects of T anywhere under the manager, hidden ones included.
    template <class T>
    size_t CountUnderManager() const {
        return targets->gameObject()->GetComponentsInChildren<T>(true).size();
    }

    CatManager* cats = nullptr;
    TargetManager* targets = nullptr;
    GameManager* gm = nullptr;

private:
    std::filesystem::path folder_;
};
