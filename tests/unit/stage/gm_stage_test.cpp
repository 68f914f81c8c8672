#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/boot/StartUp.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/AutoPlayer.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/GameWinOption.h"
#include "game/stage_ui/UIManager.h"
#include "game/stage_ui/WinResult.h"
#include "game/stage_ui/WinResultFail.h"
#include "game/stage_ui/WinResultSuccess.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/HiddenScene.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

// The shipped stages on the shipped resources, with a fresh profile in a temporary folder.
class ShippedStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        folder_ = FreshFolder("purrade-gm");
        engine::Platform::SetDataPath(folder_.string());
    }
    void TearDown() override {
        engine::World::Reset();
        std::filesystem::remove_all(folder_);
    }

    // The lasting managers as a start of the game sets them up, with the cat templates loading.
    static void StartUpWithCats() {
        ASSERT_TRUE(StartUp::InitManagers()) << GameData::Instance()->loadError();
        GameData::Instance()->LoadCats();
    }

    std::filesystem::path folder_;
};

// The random mode draws boxes on any cell inside the limits without looking at the map, so from
// the start every such cell must be reachable by single steps that neither climb nor drop two
// levels. Steps are symmetric, so every reached cell can also be left.
TEST_F(ShippedStageTest, RandomStagesReachEveryCellInsideTheLimits) {
    GameData* data = GameData::Instance();
    ASSERT_TRUE(data->DataLoad()) << data->loadError();
    for (int id : {50001, 50002, 60000, 60001, 60002}) {
        SCOPED_TRACE(id);
        ASSERT_NE(data->dataStage.FindID(id), nullptr);
        data->LoadStage(id);
        ASSERT_EQ(data->stageInfo.targetType, TargetType::RandomNormal);
        MapManager* map = SceneManagerOf<MapManager>();
        map->Init();

        const engine::Vector2 start = map->GetTileCenter(data->stageInfo.startPos);
        ASSERT_FALSE(map->IsOverLimit(start));
        std::set<std::pair<int, int>> seen{{int(start.x), int(start.y)}};
        std::deque<engine::Vector2> todo{start};
        while (!todo.empty()) {
            const engine::Vector2 at = todo.front();
            todo.pop_front();
            for (engine::Vector2 d : {engine::Vector2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const engine::Vector2 next{at.x + d.x, at.y + d.y};
                if (map->IsOverLimit(next) || std::abs(map->TileInt(next) - map->TileInt(at)) > 1) continue;
                if (seen.insert({int(next.x), int(next.y)}).second) todo.push_back(next);
            }
        }
        int inside = 0;
        for (float x = 0.5f; x < 200; x += 1)
            for (float y = 0.5f; y < 200; y += 1)
                if (!map->IsOverLimit({x, y})) {
                    ++inside;
                    EXPECT_TRUE(seen.count({int(x), int(y)})) << "unreachable cell " << x << ", " << y;
                    bool floored = false;
                    for (const auto& layer : map->floorMap)
                        if (layer && layer->GetTile(layer->WorldToCell({x, y, 0}))) floored = true;
                    EXPECT_TRUE(floored) << "no floor under " << x << ", " << y;
                }
        EXPECT_GT(inside, 0);
        for (const auto& layer : map->floorMap) engine::Destroy(layer->gameObject());
        for (const auto& layer : map->highMap) engine::Destroy(layer->gameObject());
        engine::FrameLoop::StepFrames(1);
    }
}

// A whole run of the first tutorial stage from the scene file, entered while the cat templates
// still load (a run started in the stage): loading, ready, the first press, the beat, and the head
// running off the top edge.
TEST_F(ShippedStageTest, TutorialStageRunsFromPressToEdgeCrash) {
    ASSERT_NO_FATAL_FAILURE(StartUpWithCats());
    GameData* data = GameData::Instance();

    engine::Log::Capture log;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
    engine::FrameLoop::StepFrames(2);
    GameManager* gm = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(data->isGameCatLoading);
    // Loading shows on the banner, and a press then neither starts the run nor is kept for later.
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    engine::GameObject* bannerObj = ui->gameObject()->Find("ReadyImage/Text");
    const engine::Text* banner = bannerObj ? bannerObj->GetComponent<engine::Text>() : nullptr;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), data->GetNationLanguage(57));
    engine::Input::SetPointer(true, {540, 960});
    engine::FrameLoop::StepFrames(1);
    engine::Input::SetPointer(false, {540, 960});
    for (int i = 0; i < 600 && gm->state() != GameManager::State::Ready; ++i)
        engine::FrameLoop::StepFrames(1);
    ASSERT_EQ(gm->state(), GameManager::State::Ready);
    EXPECT_FALSE(data->isGameCatLoading);
    EXPECT_NE(banner->text(), data->GetNationLanguage(57));
    EXPECT_EQ(gm->stageNum, 50001);  // a new profile plays the first tutorial stage
    EXPECT_FLOAT_EQ(gm->curStageTime, 120);

    for (int i = 0; i < 60; ++i) engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(gm->state(), GameManager::State::Ready);
    engine::Input::SetPointer(true, {540, 960});
    engine::FrameLoop::StepFrames(1);
    engine::Input::SetPointer(false, {540, 960});
    ASSERT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_EQ(UserInfoManager::Instance()->userInfo().gameCount, 1);

    // Up from row 1: rows 2 to 10 are inside the limits, row 11 is past them, so a new player
    // has nine tics before the first turn. The tutorial box across row 3 pauses the run once;
    // closing its window carries on.
    bool tutorial = false;
    for (int i = 0; i < 24 * 10; ++i) {
        if (gm->state() == GameManager::State::Tutorial) {
            tutorial = true;
            gm->OffTutorial();
        } else if (gm->state() != GameManager::State::Game) {
            break;
        }
        engine::FrameLoop::StepFrames(1);
    }
    EXPECT_TRUE(tutorial);
    EXPECT_EQ(gm->state(), GameManager::State::GameOver);
    EXPECT_EQ(gm->lastDyingType, DyingType::EdgeHit);
    EXPECT_EQ(gm->ticCount, 9);
    EXPECT_EQ(UserInfoManager::Instance()->userInfo().edgeDieCount, 1);
    EXPECT_LT(gm->curStageTime, 120);
    ASSERT_TRUE(gm->cameraManager);
    EXPECT_EQ(gm->cameraManager->curState, CameraManager::State::Shaking);
    const engine::AudioSource* sound = AudioManager::Instance()->source(Channel::Sound);
    ASSERT_TRUE(sound && sound->clip());
    EXPECT_NE(sound->clip()->name().find("Meeeow"), std::string::npos) << sound->clip()->name();
    const engine::AudioSource* music = AudioManager::Instance()->source(Channel::Music);
    ASSERT_TRUE(music && music->clip());
    EXPECT_NE(music->clip()->name().find("8bitattempt"), std::string::npos);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// A stage row naming a floor-map or target row that is not there: one line naming the table and
// the ID, and the stage neither builds nor takes a press.
TEST_F(ShippedStageTest, AStageNamingAMissingRowDoesNotStart) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> breakTables;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"floor map",
         [](GameData& d) { std::erase_if(d.dataFloorMap.list, [](auto& r) { return r._ID == 1; }); },
         "Can't Find DataFloorMap 1 for DataStage 50001"},
        {"target",
         [](GameData& d) {
             for (auto& r : d.dataStage.list)
                 if (r._ID == 50001) r.Set_TargetDataID(77);
         },
         "Can't Find DataTarget 77 for DataStage 50001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The start-up the logo scene does, then the tables broken after they loaded.
        EventManager::Instance();
        GameData* data = GameData::Instance();
        data->Init();
        ASSERT_FALSE(data->loadFailed());
        UserInfoManager::Instance()->Init();
        c.breakTables(*data);

        engine::Log::Capture log;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
        for (int i = 0; i < 150; ++i) engine::FrameLoop::StepFrames(1);
        engine::Input::SetPointer(true, {540, 960});
        engine::FrameLoop::StepFrames(1);
        engine::Input::SetPointer(false, {540, 960});
        engine::FrameLoop::StepFrames(1);

        // The press was not taken, and the player is back in the lobby.
        EXPECT_EQ(UserInfoManager::Instance()->userInfo().gameCount, 0);
        ASSERT_FALSE(log.errors().empty());
        EXPECT_EQ(log.errors()[0], c.line);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Lobby");
    }
}

// A story stage from the scene file, started by the first press (or Space).
GameManager* StartStoryStage(int stage, int gameLevel = 0, bool bySpace = false) {
    GameData* data = GameData::Instance();
    data->Init();
    if (data->loadFailed()) return nullptr;
    UserInfoManager* profile = UserInfoManager::Instance();
    profile->Init();
    for (int s = 1; s < stage; ++s) profile->NextStage();
    if (gameLevel) profile->SetLevelUpGameLevel(gameLevel);
    AudioManager::Instance()->Init();
    data->LoadCats();
    for (int i = 0; i < 600 && data->isGameCatLoading; ++i) engine::FrameLoop::StepFrames(1);
    data->gameMode = GameMode::PracticMode;
    if (!engine::SceneManager::LoadSceneNow("InGame")) return nullptr;
    engine::FrameLoop::StepFrames(2);
    GameManager* gm = engine::FindObjectOfType<GameManager>();
    if (!gm || gm->stageNum != stage || gm->state() != GameManager::State::Ready) {
        ADD_FAILURE() << "stage " << (gm ? gm->stageNum : -1) << " state " << (gm ? int(gm->state()) : -1);
        return nullptr;
    }
    if (bySpace) {
        engine::Input::PressKey(engine::Input::Key::Start);
        engine::FrameLoop::StepFrames(1);
    } else {
        engine::Input::SetPointer(true, {540, 960});
        engine::FrameLoop::StepFrames(1);
        engine::Input::SetPointer(false, {540, 960});
    }
    return gm->state() == GameManager::State::Game ? gm : nullptr;
}

// The story stage of cat boxes (3).
GameManager* StartCatBoxStage(bool bySpace = false) {
    return StartStoryStage(3, 0, bySpace);  // the cat boxes
}

// Steers as the runner's bot does: the safe way to the box showing, which on a story map with
// more than a straight line to each box keeps the train off its own tail.
void SteerToNextBox() {
    const Direction dir = AutoPlayer::ChooseDirection(AutoPlayer::CurrentGoals());
    if (dir != Direction::Default) CatManager::Instance()->InputDir(dir);
}

// A food stage plays to the count its row gives (the one the lobby shows), also past the lessons,
// where the game level's count is the random mode's 99, more food than the stage holds.
TEST_F(ShippedStageTest, FoodStageGoalIsItsOwnCountAtEveryGameLevel) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        engine::World::Reset();
        engine::Platform::SetDataPath((folder_ / ("level" + std::to_string(level))).string());
        GameManager* gm = StartStoryStage(2, level);
        ASSERT_NE(gm, nullptr);
        const StageInfo& info = GameData::Instance()->stageInfo;
        ASSERT_EQ(info.targetType, TargetType::Food);
        ASSERT_GT(info.targetReturnNum, 0);
        EXPECT_EQ(TargetManager::Instance()->targetAmountNum, info.targetReturnNum);
    }
}

// The bot's goals on the food stage: the food sources, and with a piece in the head's mouth the
// bucket alone.
TEST_F(ShippedStageTest, BotCarriesFoodToTheBucket) {
    GameManager* gm = StartStoryStage(2);
    ASSERT_NE(gm, nullptr);
    const StageInfo& info = GameData::Instance()->stageInfo;
    ASSERT_EQ(info.targetType, TargetType::Food);
    std::vector<engine::Vector2> foods;
    for (engine::Vector2 p : info.targetPoss) foods.push_back(MapManager::Instance()->GetTileCenter(p));
    EXPECT_EQ(AutoPlayer::CurrentGoals(), foods);
    CatManager::Instance()->headCat->BiteFood(true);
    EXPECT_EQ(AutoPlayer::CurrentGoals(),
              std::vector<engine::Vector2>{MapManager::Instance()->GetTileCenter(info.targetReturnPos)});
}

// The cat-box story stage played to its clear: a box at a time, each adding a tail cat, and the
// last one adding none and clearing at the next tic.
TEST_F(ShippedStageTest, CatBoxStageClearsAtTheTicAfterTheLastBox) {
    engine::Log::Capture log;
    GameManager* gm = StartCatBoxStage();
    ASSERT_NE(gm, nullptr);
    UserInfoManager* profile = UserInfoManager::Instance();

    const std::vector<engine::Vector2> boxes = GameData::Instance()->stageInfo.targetPoss;
    CatManager* cats = CatManager::Instance();
    TargetManager* targets = TargetManager::Instance();
    std::vector<size_t> trainAtMeet;
    int ticsAtLastMeet = -1;
    for (int frame = 0; frame < 60 * 60 && gm->state() == GameManager::State::Game; ++frame) {
        const int met = targets->targetCount;
        SteerToNextBox();
        engine::FrameLoop::StepFrames(1);
        if (targets->targetCount != met) {
            trainAtMeet.push_back(cats->catsList.size());
            ticsAtLastMeet = gm->ticCount;
        }
    }
    ASSERT_EQ(gm->state(), GameManager::State::GameClear) << "met " << targets->targetCount;
    ASSERT_EQ(trainAtMeet.size(), boxes.size());
    EXPECT_TRUE(gm->isClear);
    // The clear comes on the next tic, which no longer moves the train.
    EXPECT_EQ(gm->ticCount, ticsAtLastMeet);
    const size_t lengthAtLast = trainAtMeet.back();
    EXPECT_EQ(cats->catsList.size(), lengthAtLast);  // the last box added no tail cat
    EXPECT_EQ(trainAtMeet[1], trainAtMeet[0] + 1);
    EXPECT_EQ(profile->userInfo().clearStage, 3);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// The pause button (or the back key) pressed in any frame around the head meeting the first box:
// the meeting is never lost, so after resuming the train has its new cat and the next box shows.
TEST_F(ShippedStageTest, APauseAroundAMeetingNeverLosesTheTarget) {
    // A reference run finds the frame in which the first box is met.
    int meetFrame = -1;
    {
        GameManager* gm = StartCatBoxStage();
        ASSERT_NE(gm, nullptr);
        for (int frame = 0; frame < 60 * 60 && meetFrame < 0; ++frame) {
            SteerToNextBox();
            engine::FrameLoop::StepFrames(1);
            if (TargetManager::Instance()->targetCount == 1) meetFrame = frame;
        }
        ASSERT_GE(meetFrame, 0);
    }
    for (int offset = -3; offset <= 2; ++offset) {
        for (bool backKey : {false, true}) {
            SCOPED_TRACE("pause at " + std::to_string(offset) +
                         (backKey ? " by the back key" : " by the button"));
            engine::World::Reset();
            engine::Platform::SetDataPath(
                (folder_ / ("case" + std::to_string(offset) + (backKey ? "b" : "p"))).string());
            GameManager* gm = StartCatBoxStage();
            ASSERT_NE(gm, nullptr);
            UIManager* ui = engine::FindObjectOfType<UIManager>();
            ASSERT_NE(ui, nullptr);
            for (int frame = 0; frame < meetFrame + offset; ++frame) {
                SteerToNextBox();
                engine::FrameLoop::StepFrames(1);
            }
            if (backKey) {
                engine::Input::SetBack(true);
                engine::FrameLoop::StepFrames(1);
                engine::Input::SetBack(false);
            } else {
                ui->OpenWinOption();
                engine::FrameLoop::StepFrames(1);
            }
            ASSERT_EQ(gm->state(), GameManager::State::Pause);
            engine::FrameLoop::StepFrames(30);
            ASSERT_TRUE(ui->winOption);
            ui->winOption->CloseWindow();
            ASSERT_EQ(gm->state(), GameManager::State::Game);
            for (int frame = 0; frame < 120 && TargetManager::Instance()->targetCount < 1; ++frame) {
                SteerToNextBox();
                engine::FrameLoop::StepFrames(1);
            }
            TargetManager* targets = TargetManager::Instance();
            ASSERT_EQ(targets->targetCount, 1);
            EXPECT_EQ(CatManager::Instance()->catsList.size(), 2u);
            ASSERT_GT(targets->targetList.size(), 1u);
            EXPECT_TRUE(targets->targetList[1]->gameObject()->activeSelf());
        }
    }
}

// A keyboard player: Space starts, the direction keys steer while the run plays, Escape pauses,
// and then the same keys move the focus inside the pause window, where Enter resumes.
TEST_F(ShippedStageTest, KeysStartSteerAndWorkThePauseWindow) {
    using K = engine::Input::Key;
    GameManager* gm = StartCatBoxStage(/*bySpace=*/true);
    ASSERT_NE(gm, nullptr);
    CatManager* cats = CatManager::Instance();
    auto press = [](K key) {
        engine::Input::PressKey(key);
        engine::FrameLoop::StepFrames(2);
    };
    const K turn = cats->inputCoord.x != 0 ? K::Up : K::Right;
    const engine::Vector2 turned = turn == K::Up ? engine::Vector2{0, 1} : engine::Vector2{1, 0};
    press(turn);
    EXPECT_EQ(cats->inputCoord, turned);
    EXPECT_EQ(engine::EventSystem::focusedObject(), nullptr);  // the train's keys, not the focus's

    engine::Input::PressBack();
    engine::FrameLoop::StepFrames(2);
    ASSERT_EQ(gm->state(), GameManager::State::Pause);
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    ASSERT_TRUE(ui && ui->winOption);
    press(K::Down);
    engine::GameObject* focus = engine::EventSystem::focusedObject();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(cats->inputCoord, turned);  // paused: the key moved the focus only
    // Only the window's buttons take focus while it is open.
    const std::vector<engine::GameObject*> focusable = engine::EventSystem::Focusable();
    for (engine::GameObject* g : focusable) {
        bool inside = false;
        for (engine::Transform* t = g->transform(); t && !inside; t = t->parent())
            inside = t == ui->winOption->transform();
        EXPECT_TRUE(inside) << g->Path();
    }
    for (size_t i = 0; i < focusable.size() && focus->name() != "BtnResume"; ++i) {
        press(K::Next);
        focus = engine::EventSystem::focusedObject();
        ASSERT_NE(focus, nullptr);
    }
    ASSERT_EQ(focus->name(), "BtnResume");
    press(K::Submit);
    EXPECT_EQ(gm->state(), GameManager::State::Game);
}

// Without the gacha in the build, the first tutorial's clear still leads on: to the lobby.
TEST_F(ShippedStageTest, TheGachaButtonLeadsToTheLobbyWhileTheGachaIsMissing) {
    engine::Log::SetEcho(false);
    HiddenScene noGacha("CatGacha");
    ASSERT_NO_FATAL_FAILURE(StartUpWithCats());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
    UIManager* ui = nullptr;
    for (int i = 0; i < 600 && !ui; ++i) {
        engine::FrameLoop::StepFrames(1);
        GameManager* gm = engine::FindObjectOfType<GameManager>();
        if (gm && gm->state() == GameManager::State::Ready) ui = engine::FindObjectOfType<UIManager>();
    }
    ASSERT_TRUE(ui && ui->winResult && ui->winResult->winResultSuccess);
    ui->PopInfinityClear(0);
    engine::Log::Capture log;
    ui->winResult->winResultSuccess->btnCut->onClick().Invoke();
    for (int i = 0; i < 300 && engine::SceneManager::activeSceneName() != "Lobby"; ++i)
        engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(log.Contains("Can't Find CatGacha"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Lobby");
}

// A scene this build cannot load never leaves the player behind a closed curtain: the curtain
// opens again and the result windows' buttons take presses again.
TEST_F(ShippedStageTest, ARefusedSceneChangeOpensTheCurtainAgain) {
    engine::Log::SetEcho(false);
    HiddenScene noScenes(
        std::vector<std::string>{"CatGacha", "Lobby"});  // a build with neither the gacha nor the lobby
    ASSERT_NO_FATAL_FAILURE(StartUpWithCats());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
    GameManager* gm = nullptr;
    for (int i = 0; i < 600 && !(gm && gm->state() == GameManager::State::Ready); ++i) {
        engine::FrameLoop::StepFrames(1);
        gm = engine::FindObjectOfType<GameManager>();
    }
    ASSERT_TRUE(gm && gm->state() == GameManager::State::Ready);
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    ASSERT_TRUE(ui && ui->winResult && ui->winResult->winResultSuccess && ui->winResult->winResultFail);
    WinResultSuccess* success = ui->winResult->winResultSuccess.get();
    WinResultFail* fail = ui->winResult->winResultFail.get();
    auto open = [](const std::vector<Tweener::TweenUIPosition*>& tweens) {
        for (Tweener::TweenUIPosition* t : tweens)
            if (!t->isPlay() && dynamic_cast<engine::RectTransform*>(t->transform())->anchoredPosition() !=
                                    t->_fromPosition.xy())
                return false;
        return !tweens.empty();
    };
    auto pawTweens = [] {
        return FadeCatFoot::Instance()->gameObject()->GetComponentsInChildren<Tweener::TweenUIPosition>(true);
    };

    // The first tutorial's clear: its button heads for the gacha behind the car curtain.
    ui->PopInfinityClear(0);
    ASSERT_TRUE(success->btnCut && success->btnCut->gameObject()->activeSelf());
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        engine::Log::Capture log;
        success->btnCut->onClick().Invoke();
        EXPECT_TRUE(success->isPush);
        engine::FrameLoop::StepFrames(150);
        EXPECT_TRUE(log.Contains("Can't Find CatGacha"));
        EXPECT_TRUE(open({FadeCar::Instance()->twRoad(), FadeCar::Instance()->twCar()}));
        EXPECT_FALSE(success->isPush);
    }
    ui->winResult->CloseWinSuccess();

    // The failure window's lobby button, behind the paws.
    ui->PopGameOver();
    ASSERT_TRUE(fail->btnLobby);
    engine::Log::Capture log;
    fail->btnLobby->onClick().Invoke();
    EXPECT_TRUE(fail->isLobbyPush);
    engine::FrameLoop::StepFrames(150);
    EXPECT_TRUE(log.Contains("Can't Find Lobby"));
    EXPECT_TRUE(open(pawTweens()));
    EXPECT_FALSE(fail->isLobbyPush);
}

}  // namespace
