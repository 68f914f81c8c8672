// The lobby's state machine on the shipped tables with a stand-in interface that records what the
// lobby asks of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/foundation/GameTimer.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/MapDrag.h"
#include "game/profile/DealManager.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"

namespace {

// Most calls are empty. The ones the tests care about leave a counter or the last value passed,
// and PopUpQueuePop works on the real queue in GameData, because the lobby's states follow from
// what it returns.
class FakeUI : public engine::Behaviour, public LobbyUI {
public:
    bool popUpOpen = false;
    int quitAsked = 0;
    int closed = 0;
    // Starts at -1, which is no level, so a 0 found here can only come from a call of SetUILevel.
    int levelSet = -1;
    void Init() override {}
    void SetUILevel(int uiLevel, bool) override { levelSet = uiLevel; }
    engine::Vector3 GetVector() const override { return {}; }
    bool isPop() const override { return popUpOpen; }
    void ClosePopUp() override { ++closed; }
    void OpenPopUpAndroidQuit() override { ++quitAsked; }
    void PopLackWindow(CostType) override {}
    void PopCatJellyFull() override {}
    void ShowCatJellyTime(std::optional<float>) override {}
    void PopCatWindow(int, int, int) override {}
    void PopHavingCatWindow(int) override {}
    void PopCatInfo(int) override {}
    // Confirms each notice at once: its action runs, and the queue's end action once it is empty.
    bool PopUpQueuePop() override {
        GameData* data = GameData::Instance();
        if (data->popUpQueue.empty()) {
            // The action is taken out and the field cleared before it runs, so it runs once and
            // anything it stores in endFunc survives. The explicit nullptr is needed because a
            // moved-from std::function has no defined content.
            auto end = std::move(data->endFunc);
            data->endFunc = nullptr;
            if (end) end();
            return false;
        }
        // The notice leaves the queue before its action runs, so an action that adds to the queue
        // or checks it does not find its own notice still in front.
        PopUpInfo info = std::move(data->popUpQueue.front());
        data->popUpQueue.pop();
        if (info.action) info.action();
        return true;
    }
    void NewFntBtn(int) override {}
    void DeselectFnt() override {}
    void CloseMenuSelectFnt() override {}
};

class LobbyManagerTest : public ::testing::Test {
protected:
    // Both paths are set before the tables load and the profile starts. The fresh folder keeps
    // saves of other runs out, and its Resources/GameData directory is where Saved() looks for
    // UserData.json. A failed DataLoad is fatal here, so the test body is then skipped.
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("LOBBY_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        folder_ = FreshFolder("purrade-lobby");
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
        engine::Platform::SetDataPath(folder_.string());
        data = GameData::Instance();
        ASSERT_TRUE(data->DataLoad()) << data->loadError();
        profile = UserInfoManager::Instance();
        profile->Init();
    }
    // Platform, data path and log echo outlive a single test, so they go back to fixed values. The
    // world is reset before the folder with its save is removed.
    void TearDown() override {
        engine::World::Reset();
        engine::Platform::SetPlatform(engine::PlatformKind::Desktop);
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // The camera rig, the stand-in interface and the lobby; the first frame runs the start-up.
    void Start() {
        // Camera and interface exist before the lobby does, so both are there when the single Step
        // at the end runs its start-up. The camera's y of -3 is the resting height the flight
        // tests compare with.
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.667f);
        cam->transform()->SetPosition({2, -3, -10});
        drag = cam->AddComponent<MapDrag>();
        ui = engine::GameObject::Create("LobbyUI")->AddComponent<FakeUI>();
        lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        Step();
    }
    void Step(int frames = 1) {
        // The time step is fixed, so 30 frames are half a second of game time on any machine.
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(1.0 / 60);
    }
    nlohmann::json Saved() const {
        // Reads the file anew on each call, so the tests see what reached the disk and not the
        // profile in memory. A missing or broken file makes parse throw, which fails the test.
        std::ifstream in(folder_ / "Resources" / "GameData" / "UserData.json");
        return nlohmann::json::parse(in);
    }
    float CameraY() const { return drag->transform()->position().y; }

    std::filesystem::path folder_;
    GameData* data = nullptr;
    UserInfoManager* profile = nullptr;
    // Start() sets these three to objects of the current world. After a World::Reset they point at
    // nothing valid until Start() runs again.
    MapDrag* drag = nullptr;
    FakeUI* ui = nullptr;
    LobbyManager* lobby = nullptr;
};

TEST_F(LobbyManagerTest, EmptyQueueSettlesInTheLobbyOnTheFirstFrame) {
    Start();
    EXPECT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
    EXPECT_EQ(lobby->noticesShown, 0);
    EXPECT_EQ(ui->levelSet, 0);
    EXPECT_EQ(drag->curState, MapDrag::State::ControllPhase);
}

TEST_F(LobbyManagerTest, SectorNoticeFliesTheCameraAndTheNextNoticeWaitsForTheFlight) {
    // Both notices are queued before the lobby exists, so its first frame finds them: the sector's
    // notice starts the flight, and the level's notice has to stay in the queue until the camera
    // has arrived.
    DealManager::RequestCondition(ConditionType::OpenSector, 3);
    DealManager::RequestCondition(ConditionType::UILevelUp, 2);
    ASSERT_EQ(data->popUpQueue.size(), 2u);
    Start();
    const float spotY = data->dataSector.FindID(3)->Spot1().y;  // sector 3's first spot
    EXPECT_EQ(lobby->curState, LobbyManager::State::CameraMoving);
    EXPECT_EQ(lobby->noticesShown, 1);
    Step(10);
    EXPECT_EQ(lobby->curState, LobbyManager::State::CameraMoving);
    EXPECT_EQ(lobby->noticesShown, 1);
    // Eleven frames in, counting the one in Start(), the camera is strictly between -3 and the
    // spot: it flies downwards and has not jumped there.
    EXPECT_LT(CameraY(), -3);
    EXPECT_GT(CameraY(), spotY);
    Step(20);
    EXPECT_FLOAT_EQ(CameraY(), spotY);
    EXPECT_FALSE(data->lobbyFunc);  // ran once and was cleared
    EXPECT_EQ(lobby->noticesShown, 2);
    Step(2);
    EXPECT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
    EXPECT_TRUE(data->popUpQueue.empty());
    EXPECT_FALSE(data->endFunc);
}

TEST_F(LobbyManagerTest, FlightsAskedForWhileAFurnitureWindowIsOpenAreIgnored) {
    Start();
    Step();
    lobby->SwitchUIMode();
    lobby->SetCameraTarget(RewardType::ExpendArea, 3);
    // The sector test sees the same flight finished within about this many frames, so a camera
    // still at -3 means that no flight began, not that it is slow.
    Step(30);
    EXPECT_EQ(lobby->curState, LobbyManager::State::UImode);
    EXPECT_FLOAT_EQ(CameraY(), -3);
    // Reward kinds without a place to fly to never change the state.
    lobby->SwitchLobbyMode();
    lobby->SetCameraTarget(RewardType::Bell, 3);
    EXPECT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
}

TEST_F(LobbyManagerTest, TheVisitsEndActionIsDroppedWhenTheLobbyIsLeft) {
    // With and without an end action queued before the visit: leaving puts back what was there.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        int earlier = 0;
        // The action holds a reference to this pass's local counter, so endFunc must be cleared
        // before the pass ends. Start() is not used here, because its interface would confirm the
        // notice at once.
        data->endFunc = before ? std::function<void()>([&earlier] { ++earlier; }) : nullptr;
        DealManager::RequestCondition(ConditionType::UILevelUp, 2);
        FakeUI* blocking = engine::GameObject::Create("Holder")->AddComponent<FakeUI>();
        blocking->popUpOpen = true;  // a pop-up stays open, so the notice waits in the queue
        lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        Step(3);
        ASSERT_TRUE(lobby->isPop);
        ASSERT_EQ(data->popUpQueue.size(), 1u);
        engine::Destroy(lobby->gameObject());
        engine::Destroy(blocking->gameObject());
        // Destroyed objects go in the course of a frame, so the lobby's clean-up is visible only
        // after this step.
        Step();
        EXPECT_EQ(static_cast<bool>(data->endFunc), before);
        // Being set is not enough: running the action must raise the counter to 1, which shows
        // that it is the earlier action and not the lobby's own.
        if (data->endFunc) data->endFunc();
        EXPECT_EQ(earlier, before ? 1 : 0);
        data->popUpQueue = {};
        data->endFunc = nullptr;
    }
}

TEST_F(LobbyManagerTest, BackKeyActsInTheLobbyOnAndroidAndTheDesktopOnly) {
    struct Case {
        engine::PlatformKind platform;
        bool uiMode;
        bool popUpOpen;
        int quit;
        int closed;
    };
    const Case cases[] = {
        {engine::PlatformKind::Desktop, false, false, 1, 0},
        {engine::PlatformKind::Android, false, false, 1, 0},
        {engine::PlatformKind::IPhone, false, false, 0, 0},
        {engine::PlatformKind::Desktop, true, false, 0, 0},
        {engine::PlatformKind::Desktop, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        // The last two digits name the case: 10 is the furniture window, 1 an open pop-up, 0 the
        // plain lobby.
        SCOPED_TRACE(static_cast<int>(c.platform) * 100 + c.uiMode * 10 + c.popUpOpen);
        engine::World::Reset();
        engine::Platform::SetDataPath(folder_.string());
        data = GameData::Instance();
        ASSERT_TRUE(data->DataLoad());
        UserInfoManager::Instance()->Init();
        engine::Platform::SetPlatform(c.platform);
        Start();
        Step();
        if (c.uiMode) lobby->SwitchUIMode();
        ui->popUpOpen = c.popUpOpen;
        engine::Input::PressBack();
        // One press is followed by three frames, so a press handled again on later frames would
        // count above 1.
        Step(3);
        EXPECT_EQ(ui->quitAsked, c.quit);
        EXPECT_EQ(ui->closed, c.closed);
    }
}

TEST_F(LobbyManagerTest, ArchiveCatsAreMarkedEveryStartButAnnouncedOnce) {
    for (int n : {5, 7}) {
        auto row = std::find_if(data->dataCat.list.begin(), data->dataCat.list.end(),
                                [n](const DataCatRow& r) { return r._ID == 90000 + n; });
        ASSERT_NE(row, data->dataCat.list.end());
        row->Set_LikeFntType(7);  // games played
        // With a threshold of 0 games a new profile already meets the condition. Cat 9 keeps its
        // shipped row and stays out of the notices, while 7 and 5 keep the order of
        // archiveCatList.
        row->Set_LikeFntValue(0);
    }
    data->archiveCatList = {7, 5, 9};
    Start();
    EXPECT_EQ(profile->noticeArchiveCatList(), (std::vector<int>{7, 5}));
    const size_t queued = data->popUpQueue.size();
    lobby->CheckArchiveCat();
    EXPECT_EQ(data->popUpQueue.size(), queued);
    EXPECT_EQ(profile->noticeArchiveCatList(), (std::vector<int>{7, 5}));
}

TEST_F(LobbyManagerTest, ARefilledCatJellyAndItsClockLandInOneSave) {
    Start();
    profile->SpendCost(CostType::CatJelly, 4);
    // Set after the spending, so a 42 in the file must come from a save made by the refill.
    GameTimer::Instance()->curTime = 42;
    lobby->AddCatJelly();
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["catJelly"], 7);
    EXPECT_EQ(saved["restSec"], 42);
}

TEST_F(LobbyManagerTest, ResetStartsANewProfileBeforeTheSceneWait) {
    Start();
    profile->EarnReward(RewardType::Catnip, 500, 0);
    // Proves that the old record was on disk, so the missing file and the 0 below are the work of
    // the reset.
    ASSERT_EQ(Saved()["catnip"], 500);
    lobby->ResetRest();
    EXPECT_EQ(profile->catnip(), 0);
    EXPECT_FALSE(std::filesystem::exists(profile->SaveFilePath()));
    // A refill in the second before the logo writes the new record, never the old one.
    profile->SpendCost(CostType::CatJelly, 1);
    lobby->AddCatJelly();
    EXPECT_EQ(Saved()["catnip"], 0);
}

}  // namespace
