#include "game/foundation/GameTimer.h"

#include <charconv>
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(GameTimer, "GameTimer")

GameTimer::Lobby::~Lobby() = default;
GameTimer::Account::~Account() = default;

void GameTimer::Init() {
    MonoSingleton::Init();
    targetTime = StaticData::SecondCatJellyAdd;
    engine::DontDestroyOnLoad(gameObject());
}

void GameTimer::SetBaseTime(float baseTime) {
    curTime = baseTime;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, baseTime);
    engine::Log::Info("Base Time  :  " + std::string(buf, r.ptr));
}

GameTimer::Lobby* GameTimer::FindLobby() {
    if (lobbyOwner_) return lobby_;
    lobby_ = engine::FindObjectOfType<Lobby>();
    lobbyOwner_ = dynamic_cast<engine::Component*>(lobby_);
    return lobbyOwner_ ? lobby_ : nullptr;
}

GameTimer::Account* GameTimer::FindAccount() {
    if (accountOwner_) return account_;
    account_ = engine::FindObjectOfType<Account>();
    accountOwner_ = dynamic_cast<engine::Component*>(account_);
    return accountOwner_ ? account_ : nullptr;
}

void GameTimer::Update() {
    Account* account = FindAccount();
    if (!account) return;  // no profile yet
    const std::string scene = engine::SceneManager::activeSceneName();
    const bool inLobby = scene == "Lobby";
    Lobby* lobby = inLobby ? FindLobby() : nullptr;

    if (account->isMaxCatJelly()) {
        if (lobby) lobby->ShowCatJellyTime();
        return;
    }
    if (curTime > targetTime) {
        curTime -= StaticData::SecondCatJellyAdd;  // the overshoot counts towards the next one
        if (lobby) {
            lobby->AddCatJelly();
        } else {
            // The stage pays here; so does every other scene, so that a period ending while the
            // player reads a comic or draws a cat is not lost.
            // The clock first, so the reward's save holds both.
            account->SaveTime();
            account->EarnReward(RewardType::CatJelly, 1, 0);
        }
        return;
    }
    curTime += engine::Time::deltaTime();
    if (lobby) lobby->ShowCatJellyTime(targetTime - curTime);
}
