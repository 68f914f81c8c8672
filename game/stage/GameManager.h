#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/foundation/CostType.h"
#include "game/foundation/DyingType.h"
#include "game/foundation/MainManager.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/TargetType.h"

class CameraManager;
class DragControl;
class EffectManager;
class ObjectManager;
class StageUI;

// The stage scene's state machine: builds the stage, waits for the first press, runs the beat
// (one train step and the map objects' turn per tic, the slide and the timers in between) and ends
// the stage in a game over by cause or a clear.
class GameManager : public MonoSingleton<GameManager, SingletonScope::Scene>, public MainManager {
public:
    enum class State {
        Init = 0,
        Ready = 1,
        Game = 2,
        Pause = 3,
        GameOver = 4,
        GameClear = 5,
        Tutorial = 6,
        Intermission = 7
    };

    static constexpr float maxTic = 0.37f;
    static constexpr float minTic = 0.17f;
    static constexpr float ticStep = 0.02f;
    static constexpr int kSpeedBoostSteps = 3;

    State curState = State::Init;
    State state() const { return curState; }

    bool IsUsingPad = false;
    int padPosition = 0;

    engine::Ref<DragControl> dragControl;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<EffectManager> effectManager;
    engine::Ref<ObjectManager> objectManager;

    int stageNum = 0;
    int stageNumber = 0;  // the drawn stage in random mode, else 0
    float curTime = 0;    // since the last tic
    float tic = maxTic;
    float speedTic() const { return tic; }
    bool isClear = false;  // the clear happens at the next tic
    float StageTime = 0;
    float curStageTime = 0;
    int ticCount = 0;
    int curScore = 0;
    int readyCount = 0;
    float readySecond = 1;
    // Set by DoGameOver; the run report reads it.
    DyingType lastDyingType = DyingType::Default;

    float cameraHeight() const;
    float cameraWidth() const;

    // The stage set-up, in its fixed order.
    void Init() override;

    void MeetTarget(TargetType targetType);
    void MeetCatnip();
    void DoGameOver(DyingType dyingType);
    void DoGameClear();
    void ReduceSpeed();
    void IncreaseSpeed();
    void CameraSetLocation(engine::Vector3 pos);
    void ObjectChange(int changeInt);

    void ChangeStateTutorial(int levelNo);
    void OffTutorial();
    void ChangeStateReady() { curState = State::Ready; }
    void ChangeStateGame() { curState = State::Game; }
    void ChangeStatePause() { curState = State::Pause; }

    void ChangeSceneLobby();
    void RestartGame();
    void ChangeSceneCatGacha();
    void ChangeSceneCatGachaArchive(int catID);
    void FourCutScene();
    void NewStageExpend();
    void TryBuyShopstuff(int costID, int rewardID);

    void LackOfCost(CostType costType) override;

    // One frame of the state machine; public so scene tests can drive it with the behaviour
    // disabled.
    void Update() override;

    static void Describe(engine::TypeBuilder<GameManager>& t);

protected:
    void Start() override;

private:
    // The interface of this stage, found once and dropped when it goes.
    StageUI* stageUI();
    engine::Ref<engine::Component> uiOwner_;
    StageUI* ui_ = nullptr;

    engine::Routine InitWhenCatsLoaded();
    void UpdateReady();
    void UpdateGame();
    // The head's tile centre raised to its level, where the bursts play.
    engine::Vector2 HeadRaisedCenter() const;
    // What a refused scene change does: the curtain opens again and the result windows take
    // presses again, so the player is never left behind a closed curtain.
    std::function<void()> WhenRefused(std::function<void()> openCurtain);

    // A run started straight in this scene loads the cat templates first.
    bool waitingForCats_ = false;
    // The start-up data failed to load: the stage is not built and the frame does nothing.
    bool halted_ = false;
};
