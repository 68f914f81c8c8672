#include "game/stage/GameManager.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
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
#include "game/profile/UserInfoManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/Controller.h"
#include "game/stage/DragControl.h"
#include "game/stage/EffectManager.h"
#include "game/stage/MapManager.h"
#include "game/stage/ObjectManager.h"
#include "game/stage/StageLaunch.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/UIManager.h"

void GameManager::Start() {
    StageLaunch::RegisterReport();
    const bool loadingCats = StageLaunch::EnsureStartUp();
    // Without the tables there is no stage to build; the repository has said which file failed.
    if (GameData::Instance()->loadFailed()) {
        halted_ = true;
        return;
    }
    if (loadingCats) {
        waitingForCats_ = true;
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

    uIManager = UIManager::Instance();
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
    }

    data->LoadStage(stageNum);
    const StageInfo& info = data->stageInfo;
    if (!info.valid) {
        // The repository has named the missing row: back out as from a scene that cannot load.
        halted_ = true;
        ChangeSceneLobby();
        return;
    }
    StageTime = curStageTime = static_cast<float>(info.stageTime);

    MapManager* map = MapManager::Instance();
    map->Init();
    CatManager::Instance()->Init(map->GetTileCenter(info.startPos), info.direction);
    Controller::Instance()->Init();
    if (cameraManager) cameraManager->Init();

    const DataGameLevelRow* level = data->dataGameLevel.FindID(user.gameLevel + 1);
    TargetManager::Instance()->Init(info.targetType, info.targetPoss, info.targetValuesA, info.targetValuesB,
                                    info.targetReturnPos, level ? level->TargetCount() : 0);

    uIManager->Init(IsUsingPad, padPosition);
    uIManager->SetNewStage(isNew);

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
            if (engine::Platform::platform() == engine::PlatformKind::Android &&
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
    UIManager* ui = UIManager::Instance();
    ui->CountDown(readyCount);
    ui->TrackingTarget();
    if (!engine::Input::pointerDown()) return;
    curState = State::Game;
    ui->SetReadyUpPanelGameState();
    ui->GoShot();
    UserInfoManager::Instance()->AddGamecount();
    GameData* data = GameData::Instance();
    data->gameCountAD += 1;
    data->isSeenAD = false;
    AudioManager::Instance()->PlayBG("8bitattempt", Channel::Music);
}

void GameManager::UpdateGame() {
    CatManager* cats = CatManager::Instance();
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
    TargetManager::Instance()->DoUpdate();
    UIManager::Instance()->TrackingTarget();
}

void GameManager::ReduceSpeed() {
    tic = tic < maxTic ? tic + ticStep : maxTic;
}
void GameManager::IncreaseSpeed() {
    tic = tic > minTic ? tic - ticStep : minTic;
}

engine::Vector2 GameManager::HeadRaisedCenter() const {
    MapManager* map = MapManager::Instance();
    engine::Vector2 center = map->GetTileCenter(CatManager::Instance()->GetCoordHeadCatCur());
    center.y += 0.5f * static_cast<float>(map->TileInt(center));
    return center;
}

void GameManager::MeetTarget(TargetType targetType) {
    if (curState != State::Game) return;
    EventManager::Instance()->UpdateTargetAmount();
    CatManager* cats = CatManager::Instance();
    cats->MeetTarget();
    AudioManager::Instance()->Play("Meow", Channel::Sound);

    TargetManager* targets = TargetManager::Instance();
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

    CatManager::Instance()->CatDie(dyingType);
    TargetManager::Instance()->GameOverProcess();
    UIManager::Instance()->GameoverProcess();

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
    Invoke([] { UIManager::Instance()->PopGameOver(); }, 1.5f);
}

void GameManager::DoGameClear() {
    curState = State::GameClear;
    UserInfoManager* profile = UserInfoManager::Instance();
    if (GameData::Instance()->stageInfo.targetType == TargetType::RandomNormal) {
        UIManager::Instance()->PopInfinityClear(profile->userInfo().gameLevel);
        return;
    }
    profile->NextStage();
    DealManager::RequestCondition(ConditionType::ClearStage, stageNum);
    UIManager::Instance()->PopClear(DealManager::GetRewardIDToCondition(ConditionType::ClearStage, stageNum));
}

void GameManager::CameraSetLocation(engine::Vector3 pos) {
    if (cameraManager) cameraManager->SetPos(pos);
}

void GameManager::ObjectChange(int changeInt) {
    if (objectManager) objectManager->ChangeState(changeInt);
}

void GameManager::ChangeStateTutorial(int levelNo) {
    curState = State::Tutorial;
    UIManager::Instance()->OpenTutorialWindow(levelNo);
}

void GameManager::OffTutorial() {
    if (objectManager) objectManager->OffTutorial();
    curState = State::Game;
}

void GameManager::ChangeSceneLobby() {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("Lobby");
}

void GameManager::RestartGame() {
    FadeCatFoot* fade = FadeCatFoot::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("InGame");
}

void GameManager::ChangeSceneCatGacha() {
    FadeCar* fade = FadeCar::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("CatGacha");
}

void GameManager::ChangeSceneCatGachaArchive(int) {
    ChangeSceneCatGacha();
}

void GameManager::FourCutScene() {
    FadeScenema* fade = FadeScenema::Instance();
    fade->Init(true);
    fade->CloseFade();
    SceneChanger::ChangeScene("4Cut");
}

void GameManager::NewStageExpend() {
    GameData::Instance()->isNewStage = true;
}

void GameManager::TryBuyShopstuff(int costID, int rewardID) {
    UIManager::Instance()->PopUpperShopProd(costID, rewardID);
}

void GameManager::LackOfCost(CostType costType) {
    UIManager* ui = UIManager::Instance();
    switch (costType) {
        case CostType::CatJelly:
            engine::Log::Info("Lack : CatJelly");
            ui->PopLackCatJellyWindow();
            break;
        case CostType::Catnip:
            engine::Log::Info("Lack : Catnip");
            ui->PopLackSilverVineWindow();
            break;
        case CostType::Bell:
            engine::Log::Info("Lack : Bell");
            ui->PopLackBellWindow();
            break;
        default:
            engine::Log::Info("Lack Unknown");
            break;
    }
}

void GameManager::Describe(engine::TypeBuilder<GameManager>&) {}

REGISTER_COMPONENT(GameManager, "GameManager");
