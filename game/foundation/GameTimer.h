#pragma once
#include "engine/core/Ref.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/RewardType.h"

// The cat jelly refill countdown. It runs in every scene once it exists, stands still while the
// cat jelly is full, and pays one cat jelly per period.
class GameTimer : public MonoSingleton<GameTimer> {
public:
    // What the lobby shows of the refill. The lobby manager implements it; until a lobby manager
    // exists the timer pays the profile directly.
    class Lobby {
    public:
        virtual ~Lobby();
        virtual void ShowCatJellyTime() = 0;  // cat jelly full: the panel shows "MAX"
        virtual void ShowCatJellyTime(float secondsLeft) = 0;
        // Earns one cat jelly, stores the clock and refreshes the currency panels.
        virtual void AddCatJelly() = 0;
    };

    // The profile's side of the refill. The profile manager, a floor above, implements it;
    // without one the timer does nothing.
    class Account {
    public:
        virtual ~Account();
        virtual bool isMaxCatJelly() const = 0;
        virtual void EarnReward(RewardType rewardType, int rewardValue1, int rewardValue2) = 0;
        virtual void SaveTime() = 0;  // stores the count and the time, without saving the file
    };

    // Sets the period again and keeps the timer across scene changes.
    void Init() override;
    // The count carried over from the time the game was away.
    void SetBaseTime(float baseTime);

    float curTime = 0;
    // Holds the full period from creation, so a remainder restored before the first Init counts
    // against it.
    float targetTime = StaticData::SecondCatJellyAdd;

protected:
    void Update() override;

private:
    Lobby* FindLobby();
    Account* FindAccount();

    engine::Ref<engine::Component> lobbyOwner_;
    Lobby* lobby_ = nullptr;
    engine::Ref<engine::Component> accountOwner_;
    Account* account_ = nullptr;
};
