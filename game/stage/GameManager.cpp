#include "game/stage/GameManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/FadeScenema.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/SceneChanger.h"
#include "game/profile/DealManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/Controller.h"
#include "game/stage/DragControl.h"
#include "game/stage/EffectManager.h"
#include "game/stage/MapManager.h"
#include "game/stage/ObjectManager.h"
#include "game/stage/StageLaunch.h"
#include "game/stage/StageUI.h"
#include "game/stage/TargetManager.h"

void GameManager::Start() {
    StageLaunch::RegisterReport();
    StageLaunch::AttachAutoPlayer();
    GameData* data = GameData::Instance();
    // Without the tables there is no stage to build; the repository has said which file failed,
    // or the start-up never ran.
    if (data->loadFailed() || data->dataStage.list.empty()) {
        if (!data->loadFailed()) engine::Log::Error("Can't Find GameData");
        halted_ = true;
        return;
    }
    // A run started straight in this scene is still loading the cat templates: the interface says
    // so, and presses count only once the stage is set up.
    if (data->isGameCatLoading) {
        waitingForCats_ = true;
        if (StageUI* ui = stageUI()) ui->ShowLoading();
        StartRoutine(InitWhenCatsLoaded());
        return;
    }
    Init();
    curState = State::Init;
}

engine::Routine GameManager::InitWhenCatsLoaded() {
    co_await engine::Wait::Until([] { return !GameData::Instance()->isGameCatLoading; });
    Init();
    curState = State::Init;
    waitingForCats_ = false;
}

float GameManager::cameraHeight() const {
    return cameraManager ? cameraManager->height : 0.f;
}
float GameManager::cameraWidth() const {
    return cameraManager ? cameraManager->width : 0.f;
}

void GameManager::Init() {
    engine::Time::SetTargetFrameRate(60);

    dragControl = engine::FindObjectOfType<DragControl>(true);
    cameraManager = engine::FindObjectOfType<CameraManager>();
    objectManager = engine::FindObjectOfType<ObjectManager>();
    effectManager = engine::FindObjectOfType<EffectManager>();

    UserInfoManager* profile = UserInfoManager::Instance();
    const UserInfo& user = profile->userInfo();
    IsUsingPad = user.isControlPad;
    padPosition = user.padPositionNo;
    if (dragControl) dragControl->gameObject()->SetActive(!IsUsingPad);

    stageNum = user.clearStage + 1;
    GameData* data = GameData::Instance();
    const bool isNew = data->GetIsNewStage();
    switch (data->gameMode) {
        case GameMode::StageMode:
            stageNum = StaticData::tutorialStage1;
            break;
        case GameMode::PracticMode:
            break;
        case GameMode::RandomMode:
            stageNum = stageNumber = profile->RandomStageID(isNew);
            break;
    }
    if (std::optional<int> forced = StageLaunch::ForcedStage()) {
        stageNum = *forced;
        stageNumber = stageNum >= StaticData::stageOffSet ? stageNum : 0;
        if (const int level = StageLaunch::GameLevelReaching(stageNum); user.gameLevel < level)
            profile->SetLevelUpGameLevel(level);
    }

    // The boosts add their cats to the line-up for this run only; a restart takes the line-up.
    const std::vector<int> lineUp = data->inGameCatLst;
    const bool speedBoost = data->isSpeed;
    data->LoadStage(stageNum);
    const StageInfo& info = data->stageInfo;
    if (!info.valid) {
        // The repository has named the missing row: back out as from a scene that cannot load.
        halted_ = true;
        ChangeSceneLobby();
        return;
    }
    StageTime = curStageTime = static_cast<float>(info.stageTime);
    // The speed boost bought in the lobby: the train starts three steps quicker, as after three
    // speed-up boxes, so timed goals are reached sooner.
    if (speedBoost)
        for (int i = 0; i < kSpeedBoostSteps; ++i) IncreaseSpeed();

    // The stage's own managers; a scene without one of them cannot run (the lookup has said which).
    MapManager* map = MapManager::Of(*gameObject());
    CatManager* cats = CatManager::Of(*gameObject());
    Controller* controller = Controller::Of(*gameObject());
    TargetManager* targets = TargetManager::Of(*gameObject());
    if (!map || !cats || !controller || !targets || !stageUI()) {
        halted_ = true;
        return;
    }
    map->Init();
    cats->Init(map->GetTileCenter(info.startPos), info.direction);
    data->inGameCatLst = lineUp;
    controller->Init();
    if (cameraManager) cameraManager->Init();

    // A level past the table (an edited or older save) plays as the highest one, not with no goal.
    const DataGameLevelRow* level = data->dataGameLevel.FindID(user.gameLevel + 1);
    if (!level && user.gameLevel > 0 && !data->dataGameLevel.list.empty())
        level = &data->dataGameLevel.list.back();
    // A food stage plays to the count the lobby shows for it; the game level's count is the
    // random mode's, 99 past the lessons, more food than a story stage holds.
    int goal = level ? level->TargetCount() : 0;
    if (info.targetType == TargetType::Food && info.targetReturnNum > 0) goal = info.targetReturnNum;
    targets->Init(info.targetType, info.targetPoss, info.targetValuesA, info.targetValuesB,
                  info.targetReturnPos, goal);

    if (StageUI* ui = stageUI()) {
        ui->Init(IsUsingPad, padPosition);
        ui->SetNewStage(isNew);
    }

    if (objectManager) objectManager->Init(stageNum);
    if (effectManager) effectManager->Init();

    const int k = stageNum % StaticData::stageOffSet;
    if (objectManager && k >= 0 && k < StaticData::stageMaxCount &&
        static_cast<size_t>(k) < user.listStageGrandSlam.size() &&
        user.listStageGrandSlam[static_cast<size_t>(k)])
        objectManager->SetGrandSlamEdge();

    curScore = 0;
    data->isFullCat = !profile->IsCanBuyCount();
}

void GameManager::Update() {
    if (waitingForCats_ || halted_) return;
    switch (curState) {
        case State::Init:
            curState = State::Ready;
            break;
        case State::Ready:
            UpdateReady();
            break;
        case State::Game:
            UpdateGame();
            break;
        case State::GameOver:
        case State::GameClear:
            // The desktop's Escape is its back key, as in the lobby.
            if ((engine::Platform::platform() == engine::PlatformKind::Android ||
                 engine::Platform::platform() == engine::PlatformKind::Desktop) &&
                engine::Input::backKeyHeld() && UserInfoManager::Instance()->userInfo().gameLevel != 0) {
                curState = State::Intermission;
                ChangeSceneLobby();
            }
            break;
        case State::Pause:
        case State::Tutorial:
        case State::Intermission:
            break;
    }
}

void GameManager::UpdateReady() {
    StageUI* ui = stageUI();
    if (ui) {
        ui->CountDown(readyCount);
        ui->TrackingTarget();
    }
    // Space (a controller's Start) starts as a press does.
    const bool startKey = engine::Input::keyDown(engine::Input::Key::Start);
    if (!engine::Input::pointerDown() && !startKey) return;
    // A press on a button (the pause button) is the button's; the run waits for a press elsewhere.
    if (engine::GameObject* pressed = engine::EventSystem::pressedObject();
        !startKey && pressed && pressed->GetComponent<engine::Button>())
        return;
    curState = State::Game;
    if (ui) {
        ui->SetReadyUpPanelGameState();
        ui->GoShot();
    }
    UserInfoManager::Instance()->AddGamecount();
    GameData* data = GameData::Instance();
    data->gameCountAD += 1;
    data->isSeenAD = false;
    AudioManager::Instance()->PlayBG("8bitattempt", Channel::Music);
}

void GameManager::UpdateGame() {
    CatManager* cats = CatManager::Of(*gameObject());
    if (!cats) return;
    if (curTime >= tic) {
        // The excess is dropped, so a tic lasts a whole number of frames.
        curTime = 0;
        if (isClear) {
            DoGameClear();
            return;
        }
        if (!cats->SetNextPosCats()) return;
        cats->SetNextAnimations();
        ticCount += 1;
        if (objectManager) objectManager->CheckTic(ticCount);
        Invoke([] { AudioManager::Instance()->Play("dep", Channel::Sound); }, 0.125f);
    } else {
        curTime += GameTime::deltaTime();
        cats->MoveingCats();
    }

    // Areas carry their own timers.
    if (GameData::Instance()->stageInfo.targetType != TargetType::AreaBase) {
        if (curStageTime < 0) {
            DoGameOver(DyingType::Shocking);
            return;
        }
        curStageTime -= engine::Time::deltaTime();
        EventManager::Instance()->UpdateGametime(curStageTime);
    }

    cats->DoUpdate();
    if (auto* targets = TargetManager::Of(*gameObject())) targets->DoUpdate();
    if (StageUI* ui = stageUI()) ui->TrackingTarget();
}

void GameManager::ReduceSpeed() {
    tic = tic < maxTic ? tic + ticStep : maxTic;
}
void GameManager::IncreaseSpeed() {
    tic = tic > minTic ? tic - ticStep : minTic;
}

engine::Vector2 GameManager::HeadRaisedCenter() const {
    const MapManager* map = MapManager::Of(*gameObject());
    CatManager* cats = CatManager::Of(*gameObject());
    if (!map || !cats) return {};
    engine::Vector2 center = map->GetTileCenter(cats->GetCoordHeadCatCur());
    center.y += 0.5f * static_cast<float>(map->TileInt(center));
    return center;
}

void GameManager::MeetTarget(TargetType targetType) {
    // The target manager has already counted and hidden the target, so a run that is only held
    // (a pause or a help window opened in the same frame) must take the meeting too, or the
    // stage could never be cleared.
    if (curState != State::Game && curState != State::Pause && curState != State::Tutorial) return;
    EventManager::Instance()->UpdateTargetAmount();
    CatManager* cats = CatManager::Of(*gameObject());
    TargetManager* targets = TargetManager::Of(*gameObject());
    if (!cats || !targets) return;
    cats->MeetTarget();
    AudioManager::Instance()->Play("Meow", Channel::Sound);

    if (targets->IsAllClear()) {
        // The last target adds no tail cat; the clear waits for the next tic.
        isClear = true;
        return;
    }
    switch (targetType) {
        case TargetType::GarheringCat:
            targets->ActiveNextTarget();
            cats->MakeCat();
            break;
        case TargetType::Fight:
            targets->ActiveNextTarget();
            break;
        case TargetType::RandomNormal:
        case TargetType::SpeedUp:
        case TargetType::SpeedDown: {
            if (effectManager) {
                const engine::Vector2 at = HeadRaisedCenter();
                if (targetType == TargetType::RandomNormal)
                    effectManager->PlayNormalEff(at);
                else if (targetType == TargetType::SpeedUp)
                    effectManager->PlaySpeedUpEff(at);
                else
                    effectManager->PlaySpeedDownEff(at);
            }
            targets->ActiveRandomNextTarget();
            cats->MakeCat();
            break;
        }
        default:
            break;
    }
}

void GameManager::MeetCatnip() {
    UserInfoManager::Instance()->EarnReward(RewardType::Catnip, 1, 0);
    if (effectManager) effectManager->PlayCatnipEff(HeadRaisedCenter());
    EventManager::Instance()->UpdateCatnipAmount();
}

void GameManager::DoGameOver(DyingType dyingType) {
    if (curState == State::GameOver) return;
    AudioManager* audio = AudioManager::Instance();
    audio->StopChannel(Channel::Music);
    engine::Platform::Vibrate();
    curState = State::GameOver;
    lastDyingType = dyingType;

    if (auto* cats = CatManager::Of(*gameObject())) cats->CatDie(dyingType);
    if (auto* targets = TargetManager::Of(*gameObject())) targets->GameOverProcess();
    if (StageUI* ui = stageUI()) ui->GameoverProcess();

    UserInfoManager* profile = UserInfoManager::Instance();
    switch (dyingType) {
        case DyingType::Falling:
            profile->AddFallDieCount();
            if (cameraManager) cameraManager->UpDownShakeing();
            Invoke([] { AudioManager::Instance()->Play("footstep", Channel::Sound); }, 0.125f);
            audio->Play("Meeeow", Channel::Sound);
            break;
        case DyingType::HitHigh:
        case DyingType::EdgeHit:
            if (dyingType == DyingType::HitHigh)
                profile->AddHitHighDieCount();
            else
                profile->AddEdgeDieCount();
            if (cameraManager) cameraManager->Shakeing();
            audio->Play("footstep", Channel::Sound);
            audio->Play("Meeeow", Channel::Sound);
            break;
        case DyingType::CatHit:
            profile->AddCatHitDieCount();
            audio->Play("shishing", Channel::Sound);
            break;
        default:
            break;
    }
    Invoke(
        [this] {
            if (StageUI* ui = stageUI()) ui->PopGameOver();
        },
        1.5f);
}

void GameManager::DoGameClear() {
    curState = State::GameClear;
    UserInfoManager* profile = UserInfoManager::Instance();
    if (GameData::Instance()->stageInfo.targetType == TargetType::RandomNormal) {
        if (StageUI* ui = stageUI()) ui->PopInfinityClear(profile->userInfo().gameLevel);
        return;
    }
    ProfileEdit edit(profile);  // the next stage and the clear's reward chain are one save
    profile->NextStage();
    DealManager::RequestCondition(ConditionType::ClearStage, stageNum);
    if (StageUI* ui = stageUI())
        ui->PopClear(DealManager::GetRewardIDToCondition(ConditionType::ClearStage, stageNum));
}

void GameManager::CameraSetLocation(engine::Vector3 pos) {
    if (cameraManager) cameraManager->SetPos(pos);
}

void GameManager::ObjectChange(int changeInt) {
    if (objectManager) objectManager->ChangeState(changeInt);
}

void GameManager::ChangeStateTutorial(int levelNo) {
    curState = State::Tutorial;
    if (StageUI* ui = stageUI()) ui->OpenTutorialWindow(levelNo);
}

void GameManager::OffTutorial() {
    if (objectManager) objectManager->OffTutorial();
    curState = State::Game;
}

std::function<void()> GameManager::WhenRefused(std::function<void()> openCurtain) {
    engine::Ref<GameManager> self(this);
    return [self, openCurtain = std::move(openCurtain)] {
        if (!self) return;
        openCurtain();
        if (StageUI* ui = self->stageUI()) ui->SceneChangeRefused();
    };
}

void GameManager::ChangeSceneLobby() {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("Lobby", WhenRefused([] { FadeCatFoot::Instance()->OpenFade(); }));
}

void GameManager::RestartGame() {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("InGame", WhenRefused([] { FadeCatFoot::Instance()->OpenFade(); }));
}

void GameManager::ChangeSceneCatGacha() {
    FadeCar* fade = FadeCar::Instance();
    fade->Init(true);
    fade->CloseFade();
    engine::Ref<GameManager> self(this);
    SceneChanger::ChangeScene("CatGacha", [self] {
        FadeCar::Instance()->OpenFade();
        // A build without the gacha still takes the player on: the lobby is where the way back
        // from the gacha leads, and the first tutorial's clear offers no other button.
        if (self && engine::SceneManager::CanLoad("Lobby"))
            self->ChangeSceneLobby();
        else if (self)
            if (StageUI* ui = self->stageUI()) ui->SceneChangeRefused();
    });
}

void GameManager::ChangeSceneCatGachaArchive(int) {
    ChangeSceneCatGacha();
}

void GameManager::FourCutScene() {
    FadeScenema* fade = FadeScenema::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("4Cut", WhenRefused([] { FadeScenema::Instance()->OpenFade(); }));
}

void GameManager::NewStageExpend() {
    GameData::Instance()->isNewStage = true;
}

void GameManager::TryBuyShopstuff(int costID, int rewardID) {
    if (StageUI* ui = stageUI()) ui->PopUpperShopProd(costID, rewardID);
}

void GameManager::LackOfCost(CostType costType) {
    StageUI* ui = stageUI();
    switch (costType) {
        case CostType::CatJelly:
            engine::Log::Info("Lack : CatJelly");
            if (ui) ui->PopLackCatJellyWindow();
            break;
        case CostType::Catnip:
            engine::Log::Info("Lack : Catnip");
            if (ui) ui->PopLackSilverVineWindow();
            break;
        case CostType::Bell:
            engine::Log::Info("Lack : Bell");
            if (ui) ui->PopLackBellWindow();
            break;
        default:
            engine::Log::Info("Lack Unknown");
            break;
    }
}

StageUI* GameManager::stageUI() {
    if (uiOwner_) return ui_;
    // Only the interface of this stage's own scene, never one left in another scene.
    ui_ = nullptr;
    if (engine::Scene* scene = gameObject()->scene())
        for (auto& root : scene->roots())
            if (root->alive())
                if ((ui_ = root->GetComponentInChildren<StageUI>())) break;
    uiOwner_ = dynamic_cast<engine::Component*>(ui_);
    if (!uiOwner_) engine::Log::Error("Can't Find UIManager");
    return uiOwner_ ? ui_ : nullptr;
}

void GameManager::Describe(engine::TypeBuilder<GameManager>&) {}

REGISTER_COMPONENT(GameManager, "GameManager");
