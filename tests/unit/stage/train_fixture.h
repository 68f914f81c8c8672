#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/foundation/DirectionUtil.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "game/stage/TailCat.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/SceneManagers.h"

// A stage of the fixture map (tests/data/stage/train): 11 x 10 cells, limits (0.5, 0.5) to
// (9.5, 9.5). Raised cells: row 2 steps 1, 2, 2, 1 at x 3..6; (3, 5) level 2 beside level 0;
// (2, 7) level 2 above level 0; (10, 1) level 3 past the right limit.
class TrainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("TRAIN_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR "/stage/train");
        folder_ = FreshFolder("purrade-train");
        engine::Platform::SetDataPath(folder_.string());

        GameData* data = GameData::Instance();
        data->stageInfo.floorMap = {1};
        data->stageInfo.highMap = {1};
        data->stageInfo.limitLeftDown = {0.5f, 0.5f};
        data->stageInfo.limitRightUp = {9.5f, 9.5f};
        auto* guide = engine::Resources::Load<engine::Prefab>("Cat/Navi");
        auto* own = engine::Resources::Load<engine::Prefab>("Cat/Navi2");
        data->catObjs.fill(own);
        data->catObjs[0] = guide;
        data->balloonObjs.fill(engine::Resources::Load<engine::Prefab>("Cat/Balloon1"));
        AddSceneManager<MapManager>()->Init();
        cats = AddSceneManager<CatManager>();
        // Its own frame stays off: the tests run the beat by hand.
        AddSceneManager<GameManager>()->SetEnabled(false);
    }
    void TearDown() override {
        engine::World::Reset();
        // The shipped folder, not the one found at SetUp: a test that sets up twice would
        // otherwise leave the fixture folder behind for the next suite.
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    HeadCat* Start(engine::Vector2 at, Direction dir) {
        cats->Init(at, dir);
        return cats->headCat.get();
    }
    Cat* CatAt(size_t i) const { return cats->catsList.at(i).get(); }

    // One beat as the stage runs it: the tic, its animations, then the slide until the next tic.
    bool Tic(int framesAfter = 22) {
        const bool ok = cats->SetNextPosCats();
        if (ok) cats->SetNextAnimations();
        for (int i = 0; i < framesAfter; ++i) {
            engine::FrameLoop::StepFrames(1);
            cats->MoveingCats();
        }
        return ok;
    }

    CatManager* cats = nullptr;

private:
    std::filesystem::path folder_;
};
