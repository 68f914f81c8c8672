#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/profile/EventManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/ControllPad.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "game/stage/Target.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/GameWinOption.h"
#include "game/stage_ui/TargetGuideManager.h"
#include "game/stage_ui/TargetMark.h"
#include "hud_fixture.h"
#include "tests/unit/stage/HiddenScene.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class HudManagerTest : public HudFixture {
protected:
    void Press(const char* button) {
        auto* b = Part<engine::Button>(button);
        ASSERT_NE(b, nullptr) << button;
        b->onClick().Invoke();
    }
};

TEST_F(HudManagerTest, InitBuildsTheReadyScreen) {
    Profile(R"({"gameLevel":2,"catnip":37})");
    Stage(60001, TargetType::RandomNormal, 120);
    gm->stageNumber = 60001;
    auto* pad = engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/ControllPad"), canvas)
                    ->GetComponent<ControllPad>();
    ASSERT_NE(pad, nullptr);

    TargetManager* targets = SceneManagerOf<TargetManager>();
    targets->curTargetType = TargetType::RandomNormal;
    targets->targetAmountNum = 10;
    ui->Init(true, 1);
    // The target manager's goal, then text 1 of the random boxes; the prompt from the text table.
    EXPECT_EQ(TextOf("ReadyImage/Text"), " <color=#ff0000>10</color> boxes to collect!");
    EXPECT_EQ(TextOf("ReadyImage/TapText"), "Tap to start");
    EXPECT_EQ(TextOf("Stage"), "60001");
    EXPECT_FALSE(Shown("Stage")) << "no stage number in the corner";
    EXPECT_FALSE(Shown("CountDown"));
    EXPECT_FALSE(Shown("Window")) << "the pause window starts closed";
    EXPECT_TRUE(pad->gameObject()->activeSelf());
    EXPECT_TRUE(ui->controllPad == pad);
    EXPECT_EQ(TextOf("TargetText"), "0 / 10");
    EXPECT_EQ(TextOf("Best"), "Best");
    EXPECT_EQ(TextOf("CatnipText"), "37");
    // A catnip picked up in the stage.
    UserInfoManager::Instance()->EarnReward(RewardType::Catnip, 1, 0);
    EventManager::Instance()->UpdateCatnipAmount();
    EXPECT_EQ(TextOf("CatnipText"), "38");

    ui->SetNewStage(true);
    EXPECT_TRUE(Shown("ReadyImage/newImage"));
    ui->SetNewStage(false);
    EXPECT_FALSE(Shown("ReadyImage/newImage"));

    ui->Init(false, 0);
    EXPECT_FALSE(pad->gameObject()->activeSelf());
}

// Every kind of stage says its own goal on the ready banner, in both languages.
TEST_F(HudManagerTest, ReadyBannerStatesTheStagesOwnGoal) {
    const struct {
        TargetType type;
        int goal;
        const char* english;
        const char* korean;
    } cases[] = {
        {TargetType::AreaBase, 2, "areas to reach in time!", "곳의 구역에 시간 안에 도착해요!"},
        {TargetType::Food, 5, "fish to carry to the bucket!", "마리의 생선을 양동이에 날라요!"},
        {TargetType::GarheringCat, 3, "cats to free from their boxes!",
         "마리의 고양이를 상자에서 꺼내 줘요!"},
        {TargetType::Fight, 2, "rival cats to win over!", "마리의 라이벌 고양이를 이겨요!"},
        {TargetType::AreaBoss1, 1, "boss area to reach in time!", "곳의 보스 구역에 시간 안에 도착해요!"},
        {TargetType::RandomNormal, 99, "boxes to collect!", "개의 상자를 모아 주세요!"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"en", "ko"}) {
            SCOPED_TRACE(std::string(c.english) + " " + lang);
            engine::Platform::SetLanguage(lang);
            UserInfoManager::Instance()->Init();  // the profile takes the language as it loads
            Stage(1, c.type, 60);
            SceneManagerOf<TargetManager>()->targetAmountNum = c.goal;
            ui->Init(false, 0);
            EXPECT_EQ(TextOf("ReadyImage/Text"), " <color=#ff0000>" + std::to_string(c.goal) + "</color> " +
                                                     (lang == std::string("en") ? c.english : c.korean));
        }
    }
}

// The ready state passes its count, which stays 0; the text counts 1 to 3, then "GO", then goes.
TEST_F(HudManagerTest, CountDownShowsNumbersThenGoThenHides) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);
    const struct {
        int no;
        const char* text;
        bool shown;
    } cases[] = {{0, "1", true}, {2, "3", true}, {3, "GO", true}, {4, "GO", false}, {5, "GO", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.no);
        ui->countDown->gameObject()->SetActive(true);
        ui->CountDown(c.no);
        EXPECT_EQ(TextOf("CountDown"), c.text);
        EXPECT_EQ(Shown("CountDown"), c.shown);
    }
}

TEST_F(HudManagerTest, PauseButtonOpensOnlyInPlayAndCloseResumes) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);

    gm->curState = GameManager::State::Ready;
    Press("BtnOption");
    EXPECT_FALSE(Shown("Window"));
    EXPECT_EQ(gm->state(), GameManager::State::Ready);

    gm->curState = GameManager::State::Game;
    Press("BtnOption");
    EXPECT_TRUE(Shown("Window"));
    EXPECT_EQ(gm->state(), GameManager::State::Pause);
    // Pressed again while paused: still paused, nothing added.
    Press("BtnOption");
    EXPECT_EQ(gm->state(), GameManager::State::Pause);

    Press("BtnResume");
    EXPECT_FALSE(Shown("Window"));
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    // Closing outside the pause does nothing.
    ui->winOption->WinOption::OpenWindow();
    gm->curState = GameManager::State::GameOver;
    Press("BtnResume");
    EXPECT_TRUE(Shown("Window"));
    EXPECT_EQ(gm->state(), GameManager::State::GameOver);
}

// In the ready state a press on the pause button is the button's: it neither pauses nor starts
// the run, which a press anywhere else does.
TEST_F(HudManagerTest, ReadyStartsOnAPressOffTheButtons) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);
    engine::FrameLoop::StepFrames(120);  // the curtain opens
    const auto pauseAt = engine::EventSystem::ScreenPointOf("Canvas/InGameUI/GameUpPanel/BtnOption");
    ASSERT_TRUE(pauseAt.has_value());
    const struct {
        const char* where;
        engine::Vector2 at;
        GameManager::State after;
    } cases[] = {{"the pause button", *pauseAt, GameManager::State::Ready},
                 {"the field", {540, 600}, GameManager::State::Game}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        gm->curState = GameManager::State::Ready;
        engine::Input::SetPointer(true, c.at);
        engine::FrameLoop::StepFrames(1);
        gm->Update();
        engine::Input::SetPointer(false, c.at);
        engine::FrameLoop::StepFrames(1);
        EXPECT_EQ(gm->state(), c.after);
        EXPECT_FALSE(Shown("Window"));
    }
}

// What a player looks for in the pause window: the music and sound switches, kept in the profile,
// and the way to the lobby, which works again when the lobby cannot be loaded.
TEST_F(HudManagerTest, PauseWindowSwitchesMusicAndSoundAndLeadsToTheLobby) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);
    gm->curState = GameManager::State::Game;
    Press("BtnOption");
    ASSERT_TRUE(Shown("Window"));
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    ASSERT_TRUE(user.musicOnOff && user.soundOnOff);
    for (const char* sw : {"WinOption/Window/Panel/BtnMusic", "WinOption/Window/Panel/BtnSound"}) {
        SCOPED_TRACE(sw);
        const std::string off = std::string(sw) + "/Off";
        EXPECT_FALSE(Shown(off.c_str()));
        Press(sw);
        EXPECT_EQ(user.musicOnOff, std::string(sw).find("Music") == std::string::npos);
        EXPECT_TRUE(Shown(off.c_str()));
        Press(sw);
        EXPECT_TRUE(user.musicOnOff && user.soundOnOff);
        EXPECT_FALSE(Shown(off.c_str()));
    }
    // In a build without the lobby the button works again once the change is refused.
    HiddenScene noLobby("Lobby");
    engine::Log::Capture log;
    Press("WinOption/Window/Panel/BtnLobby");
    EXPECT_TRUE(ui->winOption->isLobbyPush);
    engine::FrameLoop::StepFrames(90);
    EXPECT_TRUE(log.Contains("Can't Find Lobby"));
    EXPECT_FALSE(ui->winOption->isLobbyPush) << "the button works again";
}

// Escape on the desktop pauses and resumes; Android leaves the back key to the stage.
TEST_F(HudManagerTest, BackKeyTogglesThePauseExceptOnAndroid) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);
    const struct {
        engine::PlatformKind platform;
        bool pauses;
    } cases[] = {{engine::PlatformKind::Desktop, true}, {engine::PlatformKind::Android, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Platform::SetPlatform(c.platform);
        gm->curState = GameManager::State::Game;
        engine::Input::PressBack();
        engine::FrameLoop::StepFrames(2);  // the down, then the up
        EXPECT_EQ(Shown("Window"), c.pauses);
        EXPECT_EQ(gm->state(), c.pauses ? GameManager::State::Pause : GameManager::State::Game);
        engine::Input::PressBack();
        engine::FrameLoop::StepFrames(2);  // the down, then the up
        EXPECT_FALSE(Shown("Window"));
        EXPECT_EQ(gm->state(), GameManager::State::Game);
    }
}

TEST_F(HudManagerTest, GoShotPlaysTheBannerAndStopsTheGoTweensAfterAMoment) {
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);
    ASSERT_TRUE(ui->readyScale);
    ASSERT_FALSE(ui->goScale.empty());
    ui->GoShot();
    EXPECT_TRUE(ui->readyScale->isPlay());
    // "GO!" grows only once the banner has shrunk away, so the two never overlap.
    engine::Transform* banner = HudParts::Find(ui->gameObject(), "ReadyImage")->transform();
    engine::Transform* go = HudParts::Find(ui->gameObject(), "GoImage")->transform();
    for (int frame = 0; frame < 30; ++frame) {
        engine::FrameLoop::StepFrames(1);
        if (std::fabs(banner->localScale().x) > 0.02f) {
            EXPECT_EQ(go->localScale().x, 0.0f) << "frame " << frame;
        }
    }
    EXPECT_TRUE(Shown("GoImage"));
    EXPECT_GT(HudParts::Find(ui->gameObject(), "GoImage")->transform()->localScale().x, 0.5f);
    engine::FrameLoop::StepFrames(62);
    for (const auto& t : ui->goScale) EXPECT_FALSE(t->isPlay());
    // Reset to their start: the "go" is gone until the next run.
    EXPECT_EQ(HudParts::Find(ui->gameObject(), "GoImage")->transform()->localScale().x, 0.0f);
}

// A mark that records what the interface asks of it.
class ProbeMark : public TargetMark {
public:
    void SetDirection(float angle) override { angles.push_back(angle); }
    void ChangeGage(float ratio) override { gauges.push_back(ratio); }
    std::vector<float> angles, gauges;
};

class ProbeHead : public HeadCat {
public:
    void Put(Vector2 at) {
        _curCoord = at;
        transform()->SetPosition({at.x, at.y, 0});
    }
};

// The shipped stage camera over a head at (6.5, 8.5), a target far to the right and one in view.
TEST_F(HudManagerTest, TrackingPutsOffScreenMarksAtTheViewEdgeAndHidesTheRest) {
    // Half the reference size, so screen pixels and canvas units differ.
    const int width = engine::Platform::screenWidth(), height = engine::Platform::screenHeight();
    engine::Platform::SetScreenSize(540, 960);
    struct Restore {
        int w, h;
        ~Restore() { engine::Platform::SetScreenSize(w, h); }
    } restore{width, height};
    Stage(60001, TargetType::RandomNormal, 120);
    ui->Init(false, 0);

    ProbeHead* head = engine::GameObject::Create("Head")->AddComponent<ProbeHead>();
    head->Put({6.5f, 8.5f});
    SceneManagerOf<CatManager>()->headCat = head;
    SceneManagerOf<CatManager>()->catsList = {head};
    SceneManagerOf<MapManager>();  // an empty map: tile centres as they come
    engine::GameObject* camObj =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Camera/StageCamera"));
    auto* view = camObj->GetComponent<engine::Camera>();
    view->SetAspect(static_cast<float>(engine::Platform::screenWidth()) / engine::Platform::screenHeight());
    auto* cam = camObj->GetComponent<CameraManager>();
    cam->Init();
    gm->cameraManager = cam;
    ASSERT_EQ(engine::Camera::main(), view);

    auto target = [](const char* name, Vector2 at) {
        engine::GameObject* obj = engine::GameObject::Create(name);
        obj->transform()->SetPosition({at.x, at.y, 0});
        return obj->AddComponent<Target>();
    };
    Target* far = target("Far", {26.5f, 8.5f});
    Target* near = target("Near", {7.5f, 9.5f});
    SceneManagerOf<TargetManager>()->targetList = {far, near};
    std::vector<ProbeMark*> marks;
    for (const char* name : {"Mark0", "Mark1"}) {
        engine::GameObject* obj = engine::GameObject::Create(name, ui->targetGuideMng->gameObject());
        obj->SetTransformType<engine::RectTransform>();
        marks.push_back(obj->AddComponent<ProbeMark>());
    }
    ui->targetGuideMng->targetMarks = {marks[0], marks[1]};
    auto screenOf = [](ProbeMark* m) {
        engine::Canvas::ForceUpdateCanvases();
        auto* rect = dynamic_cast<engine::RectTransform*>(m->transform());
        Vector2 screen;
        EXPECT_TRUE(rect->LocalToScreenPoint({0, 0}, screen));
        return screen;
    };

    engine::Canvas::ForceUpdateCanvases();
    ui->TrackingTarget();
    EXPECT_TRUE(marks[0]->gameObject()->activeSelf());
    EXPECT_FALSE(marks[1]->gameObject()->activeSelf());
    // The line to the target leaves the view through the right edge collider, whose inner face is the edge.
    const Vector3 edge = view->WorldToScreenPoint({6.5f + cam->width, 8.5f, 0});
    Vector2 at = screenOf(marks[0]);
    EXPECT_NEAR(at.x, edge.x, 1.0f);
    EXPECT_NEAR(at.y, edge.y, 1.0f);
    ASSERT_EQ(marks[0]->angles.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0]->angles[0], 90) << "from the target towards the head: left";
    EXPECT_TRUE(marks[0]->gauges.empty()) << "only areas have a gauge";

    // No edge to hit: the mark goes to the world origin's screen point.
    for (const auto& c : cam->colliders) c->gameObject()->SetActive(false);
    ui->TrackingTarget();
    const Vector3 origin = view->WorldToScreenPoint({0, 0, 0});
    at = screenOf(marks[0]);
    EXPECT_NEAR(at.x, origin.x, 1.0f);
    EXPECT_NEAR(at.y, origin.y, 1.0f);

    // A cleared target loses its mark.
    far->isClear = true;
    ui->TrackingTarget();
    EXPECT_FALSE(marks[0]->gameObject()->activeSelf());
}

}  // namespace
